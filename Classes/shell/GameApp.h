#pragma once

#include "engine/app/Application.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "shell/ModeScenes.h"

/// The design area for a frame of that many pixels: always 480 wide, and as high as suits its
/// shape.
engine::Size designSizeFor(engine::Size frame);

/// The application object. It starts the game and lives until the process ends. Every sound is
/// played through one of its cues, so that no other code knows a sound's file.
class GameApp : public engine::Application {
 public:
  explicit GameApp(SceneFactory firstScene) : firstScene_(std::move(firstScene)) {}

  void launched() override;
  void suspended() override;
  void resumed() override;

  /// Writes all progress. Runs whenever `notice::saveGameData` is posted.
  void saveGameData();

  // Effects. They may overlap, and none of them tests `soundOnOffFlag`.

  void d1();             ///< A button is pressed.
  void pitch();          ///< The pitch button or the eye button is touched.
  void redramp();        ///< The lamp turns red.
  void drum();           ///< The lamp turns red for a game's last pitch.
  void ballstart();      ///< The ball is pitched.
  void a1();             ///< The weakest crack of the bat.
  void a2();             ///< A firmer crack.
  void a3();             ///< A strong crack.
  void a3ex();           ///< The strongest crack.
  void a4();             ///< A home run, or a crash into a car or a building.
  void a5();             ///< The ball touches the landing strip.
  void a6();             ///< A car is hit.
  void a7();             ///< A moon is hit.
  void a8();             ///< A star or a gold-bat piece is picked up.
  void a10();            ///< A nice home run.
  void b1();             ///< An out.
  void bopop();          ///< A balloon pops.
  void traningGround();  ///< The ball lands on the moon or the training field.
  void slide();          ///< The new step's banner slides in.
  void stepNum();        ///< The new step's number appears.
  void tropyDown();      ///< The new step's trophy drops.
  void d3();             ///< The experience bar counts up.
  void d4();             ///< A level-up is chosen.
  void f2();             ///< A match is won.
  void f3();             ///< A match is lost.

  // Music. Each track replaces the one that is playing.

  void f4Play();  ///< The menu's tune, looped. Does nothing while a mode is running.
  void f4Stop();  ///< Stops whatever music is playing.
  void b2();      ///< The crowd stirs.
  void b3();      ///< The crowd cheers.
  void f1();      ///< Fireworks.

  // Volumes. There is only one music volume, so of `voice` and `bgm` the last one applied holds.

  void effect();  ///< Applies `curEffectVal`.
  void voice();   ///< Applies `curVoiceVal`.
  void bgm();     ///< Applies `curSoundVal`.

 private:
  SceneFactory firstScene_;
  engine::Subscription saveRequests_;
};

inline GameApp& gameApp() { return static_cast<GameApp&>(engine::Application::current()); }
