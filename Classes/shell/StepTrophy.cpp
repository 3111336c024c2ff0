#include "shell/StepTrophy.h"

#include <algorithm>

#include "engine/ui/AtlasLabel.h"
#include "shell/Progress.h"

using namespace engine;

namespace {

/// Each is both the drawing order and the tag.
enum Layering { stone = 41, batch = 42, star = 47, number = 48 };

constexpr float stoneY = 34;
constexpr float cupY = 140;
constexpr float markY = 180;
constexpr Size cupSize{128, 164};
constexpr Size digitSize{22, 60};

struct Metal {
  int upToStep;
  float topInPicture;
  std::string_view digits;
};

constexpr Metal metals[] = {
    {5, 0, "trop-n1-hd.png"}, {10, 164, "trop-n2-hd.png"}, {lastStep, 328, "trop-n3-hd.png"}};

const Metal& metalOf(int step) {
  return *std::ranges::lower_bound(metals, std::min(step, lastStep), {}, &Metal::upToStep);
}

}  // namespace

SpriteBatch& StepTrophy::addBatch(Node& button) {
  return button.add<SpriteBatch>({.z = batch, .tag = batch}, "trop-base-hd.png");
}

StepTrophy::StepTrophy(SpriteBatch& cups, int cupTag, float x, const int& bestStep)
    : cups_(cups), cupTag_(cupTag), x_(x), bestStep_(bestStep) {
  cups_.parent()->add<Sprite>({.at = {x_, stoneY}, .z = stone, .tag = stone},
                              pictures().frame("trop-stone-hd.png"));
  show();
}

void StepTrophy::setTropy() {
  if (bestStep_ == shownStep_) return;
  cups_.removeChild(cupTag_);
  mark_.remove();
  show();
}

void StepTrophy::show() {
  shownStep_ = bestStep_;
  const Metal& metal = metalOf(shownStep_);
  cups_.addSprite({.at = {x_, cupY}, .tag = cupTag_},
                  {0, metal.topInPicture, cupSize.width, cupSize.height});

  Node& button = *cups_.parent();
  const Point at{x_, markY};
  if (shownStep_ == lastStep) {
    mark_ = button.add<Sprite>({.at = at, .z = star, .tag = star},
                               pictures().frame("trop-star-hd.png"));
  } else {
    mark_ =
        button.add<AtlasLabel>({.at = at, .anchor = anchors::centre, .z = number, .tag = number},
                               std::to_string(shownStep_), metal.digits, digitSize, '0');
  }
}
