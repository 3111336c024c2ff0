#pragma once

#include <string_view>

#include "engine/core/Service.h"

namespace engine {

/// Plays one music track at a time and any number of effects, from the resource folder. Without a
/// sound device, and for a broken file, it plays silence. What is asked of it goes to the journal.
class Audio : public Service<Audio> {
 public:
  enum class Output { device, none };
  enum class Repeat { once, forever };

  explicit Audio(Output output);
  ~Audio();

  void preloadMusic(std::string_view file);
  void playMusic(std::string_view file, Repeat repeat);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();

  void preloadEffect(std::string_view file);
  void playEffect(std::string_view file);

  /// Volumes run from 0 to 1.
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);
};

inline Audio& audio() { return Audio::current(); }

}  // namespace engine
