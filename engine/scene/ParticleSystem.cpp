/*
 * Simulates and draws one particle effect. Each update emits new particles, then moves and ages
 * them all, then removes those whose life is over, so draw meets only particles younger than their
 * life. Emission keeps two sums between frames: the time it has run and the fraction of a particle
 * still due. Once that time has reached the duration and no particle is left, the updates stop.
 */
#include "engine/scene/ParticleSystem.h"

#include <random>

#include "engine/core/Journal.h"
#include "engine/gfx/Pictures.h"

namespace engine {
namespace {

/// From -1 to 1. Particles have a generator of their own, so that effects never change a game.
float wobble() {
  // One generator serves all effects and starts from the library's default seed.
  static std::minstd_rand generator;
  return std::uniform_real_distribution<float>(-1, 1)(generator);
}

float pick(Varied<float> value) { return value.mean + value.spread * wobble(); }

ParticleColor pick(const Varied<ParticleColor>& color) {
  ParticleColor picked;
  for (std::size_t i = 0; i < picked.size(); ++i) {
    // Each channel wobbles separately. A mean of 0.9 with a spread of 0.3 can reach 1.2, which is
    // cut to 1 so that tintBetween stays within a byte.
    picked[i] = std::clamp(color.mean[i] + color.spread[i] * wobble(), 0.f, 1.f);
  }
  return picked;
}

Tint tintBetween(const ParticleColor& from, const ParticleColor& to, float progress) {
  Tint tint;
  for (std::size_t i = 0; i < tint.size(); ++i) {
    // The cast drops the fraction: halfway from 0 to 1 is 127.5 and becomes 127.
    tint[i] = static_cast<std::uint8_t>(255 * std::lerp(from[i], to[i], progress));
  }
  return tint;
}

/// A bad file shows as one particle of the placeholder picture, which its name loads as.
ParticleSettings settingsIn(std::string_view file) {
  if (auto settings = ParticleSettings::read(file)) return std::move(*settings);
  journal().badResource(file);
  // The capacity holds this to one particle: a first frame of 1/60 second makes 1.67 due, cut to
  // the 1 there is room for. Its life of one second outlasts the 0.1 seconds of emission, so no
  // second one follows.
  return {.texture = std::string(file),
          .capacity = 1,
          .emissionRate = 100,
          .duration = 0.1f,
          .life = {1},
          .startSize = {32},
          .endSize = {32},
          .startColor = {{1, 1, 1, 1}},
          .endColor = {{1, 1, 1, 1}}};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : ParticleSystem(settingsIn(file)) {
  // A delegating constructor cannot initialise members itself, so the name is set afterwards. From
  // then on content() reports the file instead of the texture.
  file_ = file;
}

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {
  // Reads the name from settings_, because the parameter has been moved from.
  texture_ = pictures().texture(settings_.texture);
  particles_.reserve(settings_.capacity);
  startUpdates();
}

Content ParticleSystem::content() const {
  return {.picture = file_.empty() ? settings_.texture : file_};
}

void ParticleSystem::update(float seconds) {
  // Newborn particles are moved and aged by this whole frame like the others.
  emit(seconds);
  for (Particle& particle : particles_) {
    const float reach = length(particle.offset);
    // A particle exactly at its birthplace has no outward direction. Zero avoids the division and
    // leaves only gravity to act on it.
    const Point outward = reach > 0 ? particle.offset * (1 / reach) : Point{};
    // The outward direction turned a quarter anticlockwise gives the tangent: (1, 0) becomes (0,
    // 1).
    const Point acceleration = settings_.gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    // The offset uses the velocity just updated. From rest, an acceleration of 100 over 0.1
    // seconds gives a velocity of 10 and a step of 1.
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.offset = particle.offset + particle.velocity * seconds;
    particle.age += seconds;
  }
  // This also takes those born without any life, before drawing could divide by it.
  std::erase_if(particles_,
                [](const Particle& particle) { return !(particle.age < particle.life); });
  // Both tests are needed: the list can also be empty while emission is still running, before the
  // next particle is due.
  if (particles_.empty() && emittedFor_ >= settings_.duration) stopSchedules();
}

void ParticleSystem::emit(float seconds) {
  // Only the part of the frame inside the duration counts: with 0.95 of 1 second gone, a frame of
  // 0.1 emits for 0.05.
  const float emitting = std::min(seconds, settings_.duration - emittedFor_);
  emittedFor_ += seconds;
  if (emitting <= 0) return;
  const auto room = static_cast<float>(settings_.capacity - particles_.size());
  // The fraction carries over: at 50 a second and frames of 0.016 seconds, 0.8 is due, then 1.6,
  // which makes one particle and leaves 0.6. What exceeds the free room is forgotten, so a full
  // system does not catch up in a burst later.
  particlesDue_ = std::min(particlesDue_ + emitting * settings_.emissionRate, room);
  for (; particlesDue_ >= 1; --particlesDue_) particles_.push_back(newParticle());
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
  const float heading = pick(settings_.angle) * radiansPerDegree;
  // Sizes are kept from going below zero, as a spread may exceed its mean. A life may come out at
  // zero or less; update removes such a particle in the same frame.
  return {
      .birthplace = position(),
      .offset = {settings_.positionSpread.x * wobble(), settings_.positionSpread.y * wobble()},
      .velocity = Point{std::cos(heading), std::sin(heading)} * pick(settings_.speed),
      .radialAcceleration = pick(settings_.radialAcceleration),
      .tangentialAcceleration = pick(settings_.tangentialAcceleration),
      .age = 0,
      .life = pick(settings_.life),
      .startSize = std::max(pick(settings_.startSize), 0.f),
      .endSize = std::max(pick(settings_.endSize), 0.f),
      .startSpin = pick(settings_.startSpin),
      .endSpin = pick(settings_.endSpin),
      .startColor = pick(settings_.startColor),
      .endColor = pick(settings_.endColor),
  };
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toScreen) const {
  if (particles_.empty()) return;
  // Birthplaces go through the parent's transform, so moving the system does not drag them along.
  // Offsets and axes go through the system's own.
  const Transform parentToScreen = parent()->toScreen();
  const Size picture = texture_->size();
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    const float size = std::lerp(particle.startSize, particle.endSize, progress);
    const float spin = std::lerp(particle.startSpin, particle.endSpin, progress) * radiansPerDegree;
    // The minus sign makes a positive spin clockwise: at 90 degrees, across points down and up
    // points right.
    const Point across = Point{std::cos(spin), -std::sin(spin)} * size;
    const Point up{-across.y, across.x};
    // Steps back half the size along both axes to centre the picture on the offset. Unspun at size
    // 32, that is 16 left and 16 down.
    const Point corner = particle.offset - (across + up) * 0.5f;
    // Dividing by the picture's size makes it fill a square whatever its proportions: 64 by 32
    // pixels at size 32 are scaled by 0.5 and 1.
    const Transform place{toScreen.turn(across * (1 / picture.width)),
                          toScreen.turn(up * (1 / picture.height)),
                          parentToScreen.apply(particle.birthplace) + toScreen.turn(corner)};
    renderer.drawPicture(texture_, {0, 0, picture.width, picture.height}, place,
                         tintBetween(particle.startColor, particle.endColor, progress),
                         settings_.blend);
  }
}

}  // namespace engine
