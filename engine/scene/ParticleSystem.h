#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleSettings.h"

namespace engine {

/// Emits particles from its position. They stay where they were emitted when it moves, and it stays
/// in its parent after the last one has gone.
class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(std::string_view file);
  explicit ParticleSystem(ParticleSettings settings);

  std::size_t particleCount() const { return particles_.size(); }
  Content content() const override;

 protected:
  void update(float seconds) override;
  void draw(Renderer& renderer, const Transform& toScreen) const override;

 private:
  struct Particle {
    Point birthplace;  ///< The emitter's position at the time.
    Point offset;      ///< From the birthplace.
    Point velocity;
    float radialAcceleration;
    float tangentialAcceleration;
    float age;
    float life;
    float startSize, endSize;
    float startSpin, endSpin;
    ParticleColor startColor, endColor;
  };

  void emit(float seconds);
  Particle newParticle() const;

  ParticleSettings settings_;
  std::string file_;
  TextureRef texture_;
  std::vector<Particle> particles_;
  float emittedFor_ = 0;
  float particlesDue_ = 0;
};

}  // namespace engine
