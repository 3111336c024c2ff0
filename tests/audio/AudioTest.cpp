/*
 * Plays generated tones through Audio and checks the outcome from two sides: the events it
 * reports, and the state that SDL_mixer itself gives for voices, music and volumes. The fixture
 * makes the tones with the sox program, so sox must be installed. Some tests open an output device
 * and one asks for none.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <chrono>
#include <thread>

#include "support/ChildProcess.h"
#include "support/ResourceFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// SDL_mixer takes channel -1 to mean all channels at once.
constexpr int allVoices = -1;

class AudioTest : public ResourceFixture {
 protected:
  // Ten seconds is long enough for the tone to be still sounding when a test asks what is playing.
  AudioTest() { writeTone("tone.ogg", "10"); }

  void writeTone(std::string_view name, const std::string& seconds) {
    const auto sox = runProgram({"/usr/bin/env", "sox", "-R", "-n", "-r", "44100", path(name),
                                 "synth", seconds, "sine", "440", "vol", "0.5"});
    // ASSERT_EQ returns from the function it stands in, so it needs a void function and could not
    // be written in the constructor itself.
    ASSERT_EQ(sox.status, 0) << sox.errors;
  }
};

TEST_F(AudioTest, TellsTheJournalWhatIsAskedOfItEvenWithNoDevice) {
  // SDL has no driver of this name, so opening the device fails, which should leave a single log
  // event.
  setenv("SDL_AUDIODRIVER", "absent", 1);
  Audio sound(Audio::Output::device);
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_.front().kind, Event::Kind::log);
  events_.clear();

  sound.preloadEffect("tone.ogg");
  sound.playEffect("tone.ogg");
  sound.playMusic("tone.ogg", Audio::Repeat::forever);
  sound.pauseMusic();
  sound.resumeMusic();
  sound.stopMusic();
  sound.setMusicVolume(0.7f);
  sound.setEffectsVolume(3);
  using enum Event::Kind;
  // Preloading, pausing and resuming leave no event, and the effects volume of 3 is recorded as
  // its limit, 1.
  EXPECT_THAT(events_,
              ElementsAre(Event{effect, "tone.ogg"}, Event{music, "tone.ogg"}, Event{musicStop},
                          Event{volume, "music", 0.7f}, Event{volume, "effects", 1.f}));
}

TEST_F(AudioTest, EffectsOverlapAtTheirOwnVolumeAndOutlastAPause) {
  Audio sound(Audio::Output::device);
  sound.setEffectsVolume(0.5f);
  sound.setMusicVolume(0.25f);
  // Twenty voices are more than the 8 channels SDL_mixer starts with, so Audio has to allocate
  // more.
  for (int i = 0; i < 20; ++i) sound.playEffect("tone.ogg");
  sound.playMusic("tone.ogg", Audio::Repeat::once);
  sound.pauseMusic();
  EXPECT_EQ(Mix_Playing(allVoices), 20);
  EXPECT_EQ(Mix_Paused(allVoices), 0);
  EXPECT_TRUE(Mix_PausedMusic());
  // A volume of -1 asks without setting. With a maximum of 128, the effects stand at 64 and the
  // music at 32.
  EXPECT_EQ(Mix_Volume(19, -1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

  sound.resumeMusic();
  // Mix_PlayingMusic() is also true for paused music, so the pause has to be asked about
  // separately.
  EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
  sound.stopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(AudioTest, MusicLoopsUntilATrackThatPlaysOnceReplacesIt) {
  using namespace std::chrono_literals;
  writeTone("blip.ogg", "0.1");
  Audio sound(Audio::Output::device);
  sound.playMusic("blip.ogg", Audio::Repeat::forever);
  // Four times the length of the track, so music that still plays must have looped.
  std::this_thread::sleep_for(400ms);
  EXPECT_TRUE(Mix_PlayingMusic());

  sound.playMusic("blip.ogg", Audio::Repeat::once);
  // Polls for up to about ten seconds instead of trusting one fixed wait.
  for (int wait = 0; wait < 1000 && Mix_PlayingMusic(); ++wait) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, ABadSoundIsReportedOnceAndPlaysAsSilence) {
  const std::string whole = read("tone.ogg");
  write("empty.ogg", "");
  write("cut.ogg", whole.substr(0, whole.size() - 10));
  // Overwrites 20 bytes from offset 28 and keeps the length, so the file is garbled but not short.
  write("noise.ogg", std::string(whole).replace(28, 20, 20, 'x'));
  const std::vector<std::string> files{"absent.ogg", "empty.ogg", "cut.ogg", "noise.ogg"};

  Audio sound(Audio::Output::device);
  for (const std::string& file : files) {
    // Starts good music each time, so the silence checked below also shows that a bad track stops
    // the one before it.
    sound.playMusic("tone.ogg", Audio::Repeat::forever);
    sound.playEffect(file);
    sound.playEffect(file);
    sound.playMusic(file, Audio::Repeat::forever);
    EXPECT_FALSE(Mix_Playing(allVoices) || Mix_PlayingMusic()) << file;
  }
  // Each file was asked for three times, twice as an effect and once as music, yet appears once,
  // in order of first use.
  EXPECT_EQ(reported(), files);
}

TEST_F(AudioTest, NoticesAMissingSoundWhenSilent) {
  Audio sound(Audio::Output::none);
  sound.preloadMusic("tone.ogg");
  sound.preloadMusic("absent.ogg");
  EXPECT_THAT(reported(), ElementsAre("absent.ogg"));
}

}  // namespace
