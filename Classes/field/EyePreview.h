#pragma once

#include <optional>

#include "engine/scene/SpriteBatch.h"
#include "engine/ui/Label.h"

/// The eye beside the pitch button, which gives away the family of the coming pitch. It can be
/// used once for each eye level in a game. It is part of the button, and comes and goes with it.
class EyePreview {
 public:
  explicit EyePreview(engine::Node& pitchButton);

  /// Whether a touch there would use the eye.
  bool accepts(engine::Point touch) const;

  /// Spends one use on showing the pitch with this code.
  void show(int code);

  /// Ends the preview, if there is one, and returns the code that it promised.
  std::optional<int> dismiss();

  /// Starts again with as many uses as the player has eye levels.
  void refill();

 private:
  engine::Sprite& eyeButton_;
  engine::Label& eyeLabel_;
  engine::SpriteBatch& previewFaceBatch_;
  engine::SpriteBatch& previewPositionBatch_;
  int eyeCount_ = 0;
  std::optional<int> previewType_;
};
