#pragma once

#include <memory>

#include "engine/scene/Node.h"

struct BodyId;
enum class Finish;
class FlightCloser;
struct FlightState;
class GroundPager;
class LandingStrip;
class PlayWorld;

/// The play layer and those of its components that a feature may work with.
struct Ballpark {
  engine::Node& layer;
  PlayWorld& world;
  GroundPager& ground;
  FlightState& flight;
  const LandingStrip& strip;
  FlightCloser& closer;
};

/// Something that the field of only one added mode has, be it a rule or scenery. It is built with
/// the play layer, from a `Ballpark`, and is told what happens there.
class ModeFeature {
 public:
  using Maker = std::unique_ptr<ModeFeature> (*)(const Ballpark&);

  template <class Feature>
  static std::unique_ptr<ModeFeature> make(const Ballpark& park) {
    return std::make_unique<Feature>(park);
  }

  ModeFeature() = default;
  virtual ~ModeFeature() = default;
  ModeFeature(const ModeFeature&) = delete;
  ModeFeature& operator=(const ModeFeature&) = delete;

  /// The scene is shown. A retry does not come here again.
  virtual void start() {}
  /// The pitch button has been pressed.
  virtual void pitchRequested() {}
  /// For every step of a batted ball.
  virtual void watch(engine::Point /*ball*/) {}
  /// One thing that the ball touches in this step.
  virtual void touch(const BodyId& /*body*/) {}
  /// The ball has taken a target that is a bat.
  virtual void cutBat(engine::Point /*at*/) {}
  /// The flight has scored by its distance.
  virtual void countFinish(Finish) {}
  /// The field is cleared for the next pitch.
  virtual void reset() {}
};
