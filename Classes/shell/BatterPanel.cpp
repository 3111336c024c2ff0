/*
 * Builds the panel's frames and labels once and then writes the progress globals into them. The
 * constructor creates the children before it calls the show methods, which work through the stored
 * pointers to them. Each show method can be called again when its values change.
 */
#include "shell/BatterPanel.h"

#include <fmt/core.h>

#include "engine/gfx/Pictures.h"
#include "engine/ui/AtlasLabel.h"
#include "shell/ExperienceBar.h"
#include "shell/Progress.h"
#include "shell/Session.h"

using namespace engine;

namespace {

struct LevelPlace {
  const int* level;
  Point caption;
};

// Addresses, not values, so showLevels reads the current levels at each call. The order has to
// match the arrays in Layout, which are read with the same index.
constexpr std::array<LevelPlace, 3> levelPlaces{{
    {&currentPowerLevel, {250, 200}},
    {&currentContactLevel, {40, 230}},
    {&currentEyeLevel, {230, 50}},
}};

constexpr Point captionToNumber{60, 2};
constexpr float barEnd = 320;
constexpr float barHeight = 20;

Sprite& addFrame(Node& parent, std::string_view name, Point at, Slot slot) {
  return parent.add<Sprite>({.at = at, .anchor = anchors::bottomLeft, .z = slot.z, .tag = slot.tag},
                            pictures().frame(name));
}

Label& addNumber(Node& parent, Point at, float scale, Slot slot) {
  // The text stays empty until a show method sets it. In ASCII '/' comes just before '0', so one
  // run of glyphs can serve the digits and the slash in a level.
  return parent.add<AtlasLabel>({.at = at, .scale = scale, .z = slot.z, .tag = slot.tag}, "",
                                "number30x40-hd.png", Size{30, 40}, '/');
}

}  // namespace

BatterPanel::BatterPanel(const Layout& layout) : Sprite(pictures().frame("sprt_main1-hd.png")) {
  setAnchor(anchors::bottomLeft);

  addFrame(*this, "exp-hd.png", {0, layout.barY + barHeight}, layout.expCaption);
  expMaxLabel_ = &addNumber(*this, {barEnd, layout.barY + barHeight}, 0.6f, layout.maxNumber);
  expMaxLabel_->setAnchor(anchors::bottomRight);
  addFrame(*this, "max-hd.png", {barEnd, layout.barY}, layout.maxCaption);

  Sprite& expFrame = addFrame(*this, "expbar-hd.png", {0, layout.barY}, layout.bar);
  // A child of the bar's frame, so its place is relative to that frame and not to the panel.
  expFill_ = &addFrame(expFrame, "expred-hd.png", {4, 0}, layout.fill);

  for (std::size_t i = 0; i < levelPlaces.size(); ++i) {
    const Point at = levelPlaces[i].caption;
    addFrame(*this, "lv-hd.png", at, layout.levelCaptions[i]);
    levelNumbers_[i] = &addNumber(*this, at + captionToNumber, 0.7f, layout.levelNumbers[i]);
  }

  showExperience();
  showExperienceMax();
  showLevels();
}

void BatterPanel::showExperience() {
  // Measured first, as experienceMax may have changed since the last call; it must not be zero.
  // With a maximum of 200 the unit is 0.775, so 100 points give a fill of 77.5.
  measureExperienceBar();
  showFill(static_cast<float>(experience) * gageUnit);
}

void BatterPanel::showFill(float length) { expFill_->setScaleX(length); }

// Changes only the number. After a new maximum showExperience is needed too, to rescale the fill.
void BatterPanel::showExperienceMax() { expMaxLabel_->setText(std::to_string(experienceMax)); }

void BatterPanel::showLevels() {
  for (std::size_t i = 0; i < levelPlaces.size(); ++i) {
    levelNumbers_[i]->setText(fmt::format("{}/{}", *levelPlaces[i].level, maxLevel));
  }
}
