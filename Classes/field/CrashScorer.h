#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "field/PlayWorld.h"
#include "shell/Slot.h"

class Bursts;
class Course;
struct FlightState;

struct CrashSettings {
  int& carScore;
  std::string_view milestoneNotice;
  /// The first car of a flight. Each further one is worth half of this more than the last.
  int carBonus = 100;
  Slot goldParticle{47, 47};
};

/// What happens when the ball hits the town. Each car and building reacts once in a flight; cars
/// also add to the flight's bonus, as long as its result is still open.
class CrashScorer {
 public:
  CrashScorer(engine::Node& layer, const Course& course, const FlightState& flight, Bursts& bursts,
              const CrashSettings& settings);

  /// For each contact of the ball. Anything but a car or a building is ignored.
  void touch(BodyId body, engine::Point ball);
  /// A new flight: no bonus, and everything can be hit again.
  void reset();

 private:
  bool firstHit(BodyId body);
  void showCrash(engine::Point ball);
  void scoreCar(engine::Point car);

  engine::Node& layer_;
  const Course& course_;
  const FlightState& flight_;
  Bursts& bursts_;
  CrashSettings settings_;
  std::set<std::optional<int>> hitTags_;
  int carHitCount_ = 0;
};
