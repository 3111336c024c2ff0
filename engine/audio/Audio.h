#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

class Mixer;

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

 private:
  enum class Use { music, effect };

  void load(std::string_view file, Use use);

  std::unique_ptr<Mixer> mixer_;  ///< Null while there is no sound device.
  std::set<std::pair<Use, std::string>> tried_;
};

inline Audio& audio() { return Audio::current(); }

}  // namespace engine
