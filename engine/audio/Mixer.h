#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The open sound device and the sounds that it has been given, by name. A name that it does not
/// know plays as silence.
class Mixer {
 public:
  /// Null, with a line in the log, on a machine that has no sound device.
  static std::unique_ptr<Mixer> open();

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// These take the contents of a sound file, and say whether it could be decoded.
  bool addMusic(std::string_view name, std::string bytes);
  bool addEffect(std::string_view name, std::string_view bytes);

  void playMusic(std::string_view name, bool looped);
  void stopMusic() { Mix_HaltMusic(); }
  void pauseMusic() { Mix_PauseMusic(); }
  void resumeMusic() { Mix_ResumeMusic(); }
  void playEffect(std::string_view name);

  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);

 private:
  /// Music is decoded as it plays, so its bytes must stay.
  struct Track {
    std::string bytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
  };
  using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  std::map<std::string, Track, std::less<>> tracks_;
  std::map<std::string, Effect, std::less<>> effects_;
};

}  // namespace engine
