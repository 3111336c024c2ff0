#pragma once

#include <vector>

#include "added/Birds.h"
#include "added/ModeFeature.h"

/// CUTTER's forest: trees, bushes and rocks, planted anew for every visit, and six birds that come
/// out from behind them and wander towards the plate.
class CutterScenery final : public ModeFeature {
 public:
  explicit CutterScenery(const Ballpark& park);

  void start() override;

 private:
  /// Its way is given in design units along the field.
  struct MoveBird {
    engine::Node* sprite;
    Strides strides;
    float birdHome;
    float exitX;
  };

  static void birdMoveAction(MoveBird bird);

  std::vector<MoveBird> moveBirds_;
};
