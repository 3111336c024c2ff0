#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "field/Target.h"
#include "shell/Slot.h"

class Bursts;

struct TargetRules {
  int& starScore;
  std::string_view milestoneNotice;
  std::string_view sheet = targetSheet;
  /// The targets of a new flight.
  std::function<std::vector<Target>()> layOut;
  /// Whether the ball can collect anything where it is.
  std::function<bool(engine::Point ball)> gate;
  std::function<bool(engine::Point ball, const Target&)> reaches;
  std::function<int(const Target&)> points;
  /// Stands before the number on a target's label.
  std::string_view labelPrefix;
  Slot starParticle{45, 45};
  /// The end of a star's label puts out the oldest star's sparkle. So may that of a balloon's.
  bool balloonLabelEndsSparkle = true;
  /// Shows a bat breaking, in a field that has bats.
  std::function<void(engine::Point at)> cutBat;
};

/// The stars and balloons that hang over the field. The ball collects each at most once in a
/// flight, for a bonus and a count towards the achievements, and the field reset hangs new ones.
class TargetField {
 public:
  TargetField(engine::Node& layer, Bursts& bursts, TargetRules rules);

  /// A new flight: no bonus, and a fresh set of targets in place of the old.
  void creatStar();
  /// Takes every target within the ball's reach.
  void collect(engine::Point ball);

 private:
  struct Hanging {
    Target target;
    engine::Node* sprite;
  };

  void take(const Target& target);
  void celebrate(const Target& target);
  void starScoreEnd();

  engine::Node& layer_;
  Bursts& bursts_;
  TargetRules rules_;
  engine::Handle<> starBatch_;
  std::vector<Hanging> hanging_;
};
