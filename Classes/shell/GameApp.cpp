/*
 * Starts the game, pauses and resumes its music with the host, and offers the rest of the program
 * a short call per sound. launched fixes the design size before pushing the first scene, because
 * layout is computed from the window's size. Sounds are split into effects and music, each with
 * one volume, and voice and bgm both set the music volume, so the later call wins.
 */
#include "shell/GameApp.h"

#include "engine/audio/Audio.h"
#include "engine/gfx/Viewport.h"
#include "engine/scene/Director.h"
#include "shell/Progress.h"
#include "shell/SaveFile.h"
#include "shell/Session.h"
#include "shell/SoundFiles.h"

using namespace engine;

namespace {

/// Holds until the menu has loaded the player's own volumes.
constexpr float launchVolume = 0.5f;

// The cast keeps the fraction that whole division would drop. A slider at maxVolume gives 1.
float volumeOf(int sliderValue) { return static_cast<float>(sliderValue) / maxVolume; }

}  // namespace

Size designSizeFor(Size frame) {
  // Cuts the ratio of width to height down to tenths: 1920 by 1080 gives 17 and a height of 270,
  // 1280 by 800 gives 16 and 288. Every other shape, including wider ones, gets 320. The frame's
  // height must not be zero.
  const int shapeInTenths = static_cast<int>(10 * frame.width / frame.height);
  switch (shapeInTenths) {
    case 17: return {480, 270};
    case 16: return {480, 288};
    default: return {480, 320};
  }
}

void GameApp::launched() {
  viewport().setDesignSize(designSizeFor(viewport().frameSize()));
  director().pushScene(firstScene_());
  // The handler captures this, so the subscription held in saveRequests_ must not outlive the app
  // object.
  saveRequests_ = notifications().subscribe(notice::saveGameData, [this] { saveGameData(); });

  // Loaded up front, so that the first use of a sound during play need not wait for its file.
  for (const char* file : soundFile::music) audio().preloadMusic(file);
  for (const char* file : soundFile::effects) audio().preloadEffect(file);
  audio().setEffectsVolume(launchVolume);
  audio().setMusicVolume(launchVolume);
}

void GameApp::suspended() { audio().pauseMusic(); }
void GameApp::resumed() { audio().resumeMusic(); }

void GameApp::saveGameData() { saveProgress(); }

void GameApp::d1() { audio().playEffect(soundFile::d1); }
void GameApp::pitch() { audio().playEffect(soundFile::pitch); }
void GameApp::redramp() { audio().playEffect(soundFile::redramp); }
void GameApp::drum() { audio().playEffect(soundFile::drum); }
void GameApp::ballstart() { audio().playEffect(soundFile::ballstart); }
void GameApp::a1() { audio().playEffect(soundFile::a1); }
void GameApp::a2() { audio().playEffect(soundFile::a2); }
void GameApp::a3() { audio().playEffect(soundFile::a3); }
void GameApp::a3ex() { audio().playEffect(soundFile::a3ex); }
void GameApp::a4() { audio().playEffect(soundFile::a4); }
void GameApp::a5() { audio().playEffect(soundFile::a5); }
void GameApp::a6() { audio().playEffect(soundFile::a6); }
void GameApp::a7() { audio().playEffect(soundFile::a7); }
void GameApp::a8() { audio().playEffect(soundFile::a8); }
void GameApp::a10() { audio().playEffect(soundFile::a10); }
void GameApp::b1() { audio().playEffect(soundFile::b1); }
void GameApp::bopop() { audio().playEffect(soundFile::bopop); }
void GameApp::traningGround() { audio().playEffect(soundFile::traningGround); }
void GameApp::slide() { audio().playEffect(soundFile::slide); }
void GameApp::stepNum() { audio().playEffect(soundFile::stepNum); }
void GameApp::tropyDown() { audio().playEffect(soundFile::tropyDown); }
void GameApp::d3() { audio().playEffect(soundFile::d3); }
void GameApp::d4() { audio().playEffect(soundFile::d4); }
void GameApp::f2() { audio().playEffect(soundFile::f2); }
void GameApp::f3() { audio().playEffect(soundFile::f3); }

void GameApp::f4Play() {
  // This music repeats until it is stopped or replaced, so a request that comes outside the menu
  // is ignored and cannot start it over a game.
  if (gamemode == mode::menu) audio().playMusic(soundFile::f4, Audio::Repeat::forever);
}

// Stops whatever music is playing, which includes b2, b3 and f1 as well as f4.
void GameApp::f4Stop() { audio().stopMusic(); }
// Played as music although it sounds only once, so it follows the music volume and pauses in
// suspended, which does not touch effects.
void GameApp::b2() { audio().playMusic(soundFile::b2, Audio::Repeat::once); }
void GameApp::b3() { audio().playMusic(soundFile::b3, Audio::Repeat::once); }
void GameApp::f1() { audio().playMusic(soundFile::f1, Audio::Repeat::once); }

void GameApp::effect() { audio().setEffectsVolume(volumeOf(curEffectVal)); }
void GameApp::voice() { audio().setMusicVolume(volumeOf(curVoiceVal)); }
void GameApp::bgm() { audio().setMusicVolume(volumeOf(curSoundVal)); }
