/*
 * Runs the eye on the pitch button: a count of uses, the code being previewed, and the pictures
 * that show it. The caller asks accepts() before show(), and later takes the promised code back
 * through dismiss(). An empty previewType_ means that no preview is on.
 */
#include "field/EyePreview.h"

#include <string>
#include <utility>

#include "engine/ui/BitmapLabel.h"
#include "field/PitchCatalog.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

// In the pitch button's own pixels.
constexpr Placement eyePlacement{.at{230, 196}, .anchor = anchors::bottomLeft, .z = 16, .tag = 16};
constexpr Placement countPlacement{.at{300, 260}, .scale = 0.7f, .z = 16, .tag = 18};
constexpr Placement batchPlacement{.z = 19, .tag = 19};
constexpr Placement previewFaceIcon{.at{300, 264}, .z = 16, .tag = 19};
constexpr Placement previewPositionIcon{.at{368, 336}, .z = 16, .tag = 20};

// On the screen, whatever its height.
constexpr Rect touchArea{115, 98, 95, 95};

std::string_view unusedEye() {
  return goldGetCompleteFlag ? "goldbutton02-hd.png" : "bteye1-hd.png";
}

}  // namespace

EyePreview::EyePreview(Node& pitchButton)
    : eyeButton_(pitchButton.add<Sprite>(eyePlacement, unusedEye())),
      eyeLabel_(widgets::addText(pitchButton, countPlacement, "")),
      previewFaceBatch_(pitchButton.add<SpriteBatch>(batchPlacement, ballFaceSheet)),
      previewPositionBatch_(pitchButton.add<SpriteBatch>(batchPlacement, ballPositionSheet)) {
  refill();
}

// A second touch during a preview is refused, so it cannot cost another use.
bool EyePreview::accepts(Point touch) const {
  return touchArea.contains(touch) && !previewType_ && eyeCount_ > 0;
}

// The count is lowered without a check here; accepts() is what keeps it from going below zero.
void EyePreview::show(int code) {
  previewType_ = code;
  eyeLabel_.setText(std::to_string(--eyeCount_));
  eyeLabel_.setVisible(false);
  eyeButton_.setTexture("bteye2-hd.png");
  previewFaceBatch_.addSprite(previewFaceIcon, previewCell(code));
  previewPositionBatch_.addSprite(previewPositionIcon, previewCell(code));
  gameApp().pitch();
}

// The exchange hands the code out once. With no preview on, this only restores the unused look and
// returns nothing, which lets the resets call it freely.
std::optional<int> EyePreview::dismiss() {
  eyeLabel_.setVisible(true);
  eyeButton_.setTexture(unusedEye());
  previewFaceBatch_.removeAllChildren();
  previewPositionBatch_.removeAllChildren();
  return std::exchange(previewType_, std::nullopt);
}

// A preview that is still on ends here and its code is dropped.
void EyePreview::refill() {
  dismiss();
  eyeCount_ = currentEyeLevel;
  eyeLabel_.setText(std::to_string(eyeCount_));
}
