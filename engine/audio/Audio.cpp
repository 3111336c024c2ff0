/*
 * Loads sounds on demand, records requests in the journal and passes them to the mixer if there is
 * one. Playing a file runs the matching preload first, so preloading only moves the cost of
 * reading to an earlier moment. Both preloads end in `load`, which remembers what it has tried.
 * Play, stop and volume requests are recorded with or without a device; pausing and resuming are
 * not.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <numeric>

#include "engine/audio/Mixer.h"
#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/Journal.h"

namespace engine {
namespace {

constexpr std::size_t largestFile = 16 << 20;

/// Walks the pages of an Ogg file to the one that is marked as its last. A decoder would play a
/// file that breaks off without complaint, and without a device there is no decoder to ask.
bool isWholeOgg(std::string_view bytes) {
  constexpr std::size_t flagsAt = 5;
  constexpr std::size_t headerLength = 27;  // Ends with the number of segment lengths that follow.
  constexpr char lastPageFlag = 4;
  // Taking the length as unsigned keeps values above 127 from being added as negative numbers.
  const auto addLength = [](std::size_t sum, unsigned char length) { return sum + length; };

  while (bytes.size() >= headerLength && bytes.starts_with("OggS")) {
    const unsigned char segments = bytes[headerLength - 1];
    const std::string_view lengths = bytes.substr(headerLength, segments);
    // A page is its header, the table of lengths and the segments: with two segments of 255 and 10
    // bytes that is 27 + 2 + 265 = 294. If the table itself is cut short, 27 plus the segment
    // count already exceeds what is left, so the check below still refuses the file.
    const std::size_t pageLength =
        std::accumulate(lengths.begin(), lengths.end(), headerLength + segments, addLength);
    if (pageLength > bytes.size()) return false;
    if (bytes[flagsAt] & lastPageFlag) return true;
    bytes.remove_prefix(pageLength);
  }
  return false;
}

float reportVolume(std::string_view channel, float volume) {
  // Clamped before it is recorded, so that the journal and the mixer get the same value: 1.5
  // becomes 1 in both.
  volume = std::clamp(volume, 0.f, 1.f);
  journal().record(Event::Kind::volume, channel, volume);
  return volume;
}

}  // namespace

Audio::Audio(Output output) : mixer_(output == Output::device ? Mixer::open() : nullptr) {}

// Defined here because the header only declares `Mixer`, and destroying `mixer_` needs the whole
// type.
Audio::~Audio() = default;

void Audio::preloadMusic(std::string_view file) { load(file, Use::music); }

void Audio::playMusic(std::string_view file, Repeat repeat) {
  preloadMusic(file);
  journal().record(Event::Kind::music, file);
  if (mixer_) mixer_->playMusic(file, repeat == Repeat::forever);
}

void Audio::stopMusic() {
  journal().record(Event::Kind::musicStop);
  if (mixer_) mixer_->stopMusic();
}

void Audio::pauseMusic() {
  if (mixer_) mixer_->pauseMusic();
}

void Audio::resumeMusic() {
  if (mixer_) mixer_->resumeMusic();
}

void Audio::preloadEffect(std::string_view file) { load(file, Use::effect); }

void Audio::playEffect(std::string_view file) {
  preloadEffect(file);
  journal().record(Event::Kind::effect, file);
  if (mixer_) mixer_->playEffect(file);
}

void Audio::setMusicVolume(float volume) {
  volume = reportVolume("music", volume);
  if (mixer_) mixer_->setMusicVolume(volume);
}

void Audio::setEffectsVolume(float volume) {
  volume = reportVolume("effects", volume);
  if (mixer_) mixer_->setEffectsVolume(volume);
}

void Audio::load(std::string_view file, Use use) {
  // The pair is entered before the outcome is known, so a broken file is not read again at every
  // play. The same file may still be loaded once as music and once as an effect.
  if (!tried_.emplace(use, file).second) return;
  auto bytes = readFile(folders().resource(file), largestFile);
  bool sound = bytes && isWholeOgg(*bytes);
  if (sound && mixer_) {
    // Music hands its bytes over because the mixer streams from them; an effect is decoded during
    // the call and only lends them.
    sound = use == Use::music ? mixer_->addMusic(file, std::move(*bytes))
                              : mixer_->addEffect(file, *bytes);
  }
  if (!sound) journal().badResource(file);
}

}  // namespace engine
