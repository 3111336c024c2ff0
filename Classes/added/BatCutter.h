#pragma once

#include <vector>

#include "added/ModeFeature.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SpriteBatch.h"

/// Shows CUTTER's bats breaking: two halves that spin away behind the ball, and a spray of
/// splinters.
class BatCutter final : public ModeFeature {
 public:
  explicit BatCutter(const Ballpark& park);

  void cutBat(engine::Point at) override;
  void reset() override;

 private:
  void batAnimation(engine::Point at);
  void batPapunAction(engine::Point at);

  engine::Node& layer_;
  engine::SpriteBatch& batAniBatch_;
  std::vector<engine::Handle<>> halves_;
};
