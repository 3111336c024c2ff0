/*
 * Wraps SDL_mixer: `open` starts the audio subsystem and the device, and the destructor shuts them
 * down again. Sounds are decoded or opened when added, kept by name, and looked up when played.
 * One track plays at a time, while effects share a fixed set of channels. SDL's state is global to
 * the process, so the volume and stop calls act on it and not on members.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Journal.h"

namespace engine {
namespace {

constexpr int samplesPerSecond = 44100;
constexpr int stereo = 2;
/// About a frame and a half: the crack of the bat is heard as it is seen.
constexpr int bufferSamples = 1024;
/// More effects than this cannot be told apart, so the oldest gives way to a new one.
constexpr int voices = 48;

constexpr int anyVoice = -1;
constexpr int endlessly = -1;

// The stream points into `bytes` without copying them, so they must outlive whatever reads from
// it.
SDL_RWops* streamOf(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), bytes.size());
}

// Rounds to SDL_mixer's steps from 0 to 128: 0.3 gives 38.4 and so 38.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
  // Signals are the host's business.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudio(samplesPerSecond, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0) {
    Mix_AllocateChannels(voices);
    return std::make_unique<Mixer>();
  }
  journal().log(std::string("playing without sound: ") + SDL_GetError());
  // Balances the successful start when only opening the device failed.
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Mixer::~Mixer() {
  // Music and chunks must be freed before the device closes. Left to the members' own destruction,
  // that would happen after this body, too late.
  tracks_.clear();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::addMusic(std::string_view name, std::string bytes) {
  Track& track = tracks_[std::string(name)];
  track.bytes = std::move(bytes);
  // Opened from the stored copy, not from the parameter, which is gone after the call. If decoding
  // fails, the entry stays with null music, which `playMusic` checks for.
  track.music.reset(Mix_LoadMUSType_RW(streamOf(track.bytes), MUS_OGG, 1));
  return track.music != nullptr;
}

bool Mixer::addEffect(std::string_view name, std::string_view bytes) {
  Effect effect(Mix_LoadWAV_RW(streamOf(bytes), 1), Mix_FreeChunk);
  return effect && effects_.emplace(name, std::move(effect)).second;
}

void Mixer::playMusic(std::string_view name, bool looped) {
  // Comes before the lookup, so that an unknown name leaves silence and not the previous track.
  stopMusic();
  const auto track = tracks_.find(name);
  if (track == tracks_.end() || !track->second.music) return;
  Mix_PlayMusic(track->second.music.get(), looped ? endlessly : 1);
}

void Mixer::playEffect(std::string_view name) {
  const auto effect = effects_.find(name);
  if (effect == effects_.end()) return;
  const int idle = Mix_GroupAvailable(anyVoice);
  Mix_PlayChannel(idle >= 0 ? idle : Mix_GroupOldest(anyVoice), effect->second.get(), 0);
}

void Mixer::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

void Mixer::setEffectsVolume(float volume) { Mix_Volume(anyVoice, mixerVolume(volume)); }

}  // namespace engine
