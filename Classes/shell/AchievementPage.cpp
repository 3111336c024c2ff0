/*
 * Builds a page for one achievement group from a table of layouts. The constructor picks the
 * group's row, adds the heading, then walks the tiers: each gets a text line with a check box, and
 * a tier that brings in a new counter also gets a count line. No child is kept for later updates,
 * so showing newer progress takes a new page.
 */
#include "shell/AchievementPage.h"

#include <fmt/core.h>

#include "shell/Design.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

constexpr Color reachedColor{255, 127, 0};
constexpr Rect emptyBox{0, 0, 40, 40};
constexpr Rect tickedBox{0, 40, 40, 40};
// Added after the conversion from design units, so this offset is in window units and does not
// shrink on a lower window.
constexpr Point lineToBox{-15, 2};
constexpr float countSpacing = 20;

/// Positions are in design units and scales are relative to the "-hd" scale.
struct PageLayout {
  std::string_view title;
  std::string_view subtitle;
  float titleScale = 1;
  float lineX = 120;
  // One height per tier, from tier 1 on. A group with fewer than four tiers leaves the rest
  // unused.
  std::array<float, 4> lineY{170, 148, 128, 108};
  float lineScale = 0.6f;
  /// {0} is the counter's value and {1} its tier.
  std::string_view countText = "Current count ={0}";
  Point countAt{120, 70};
  float countScale = 0.6f;
};

// Indexed by the value of AchievementGroup, so the rows must keep the order of that enum. A row
// left out at the end would still compile and give a page without a title.
constexpr std::array<PageLayout, AchievementPage::count> layouts{{
    {.title = "< GOLD BAT!! >", .lineY = {150}, .countText = "current count = {0}"},
    {.title = "< BALLOONS >"},
    {.title = "< STARS >"},
    {.title = "< CARS >"},
    {.title = "< NICE HOMERUN >", .subtitle = "(only total mode)"},
    {.title = "< OUT OF PARK HOMERUN >",
     .subtitle = "(only major mode)",
     .titleScale = 0.75f,
     .countAt = {120, 50}},
    {.title = "< BUNT >", .subtitle = "(only bunt mode)", .titleScale = 0.75f},
    {.title = "< MAX DISTANCE >",
     .subtitle = "(only faster mode)",
     .lineX = 90,
     .lineScale = 0.5f,
     .countText = "DISTANCE {1} Current count ={0}",
     .countAt = {90, 70},
     .countScale = 0.5f},
    {.title = "< MAX HIGH >",
     .subtitle = "(only giant mode)",
     .lineX = 90,
     .lineScale = 0.5f,
     .countText = "HIGH {1} Current count ={0}",
     .countAt = {110, 70},
     .countScale = 0.5f},
    {.title = "< BATS >",
     .subtitle = "(only cutter mode)",
     .countText = "Current count={0}",
     .countScale = 0.5f},
}};

void addHeading(Node& page, const PageLayout& layout) {
  widgets::addText(page, {.at = design::point(240, 230), .scale = design::hd() * layout.titleScale},
                   layout.title);
  if (layout.subtitle.empty()) return;
  widgets::addText(
      page, {.at = design::point(240, 210), .scale = design::hd() * 0.45f, .color = colors::red},
      layout.subtitle);
}

void addTierLine(Node& page, const PageLayout& layout, const AchievementTier& tier) {
  // Tiers count from 1 and the array from 0. It holds four heights, so a fifth tier in a group
  // would need a longer array.
  const Point at = design::point(layout.lineX, layout.lineY[tier.tier - 1]);
  widgets::addText(page,
                   {.at = at,
                    .anchor = anchors::bottomLeft,
                    .scale = design::hd() * layout.lineScale,
                    .color = tier.reached() ? reachedColor : colors::white},
                   tier.screenLine);
  // Above all texts, so that the boxes are drawn together.
  page.add<Sprite>({.at = at + lineToBox, .anchor = anchors::bottom, .scale = design::hd(), .z = 1},
                   "check-hd.png", tier.reached() ? tickedBox : emptyBox);
}

void addCountLine(Node& page, const PageLayout& layout, const AchievementTier& tier) {
  // The step is taken in design units, before the conversion, so the spacing follows the window's
  // height. Tier 3 of the distance group lands at 70 - 40 = 30.
  const Point at = layout.countAt - Point{0, countSpacing * static_cast<float>(tier.tier - 1)};
  // The text comes from the table at run time, so fmt cannot check it while compiling, and a
  // malformed one would throw. Texts that use only {0} simply ignore the tier.
  widgets::addText(page,
                   {.at = design::point(at),
                    .anchor = anchors::bottomLeft,
                    .scale = design::hd() * layout.countScale},
                   fmt::format(fmt::runtime(layout.countText), tier.count(), tier.tier));
}

}  // namespace

AchievementPage::AchievementPage(AchievementGroup group) {
  const PageLayout& layout = layouts[static_cast<std::size_t>(group)];
  setSize(windowSize());
  addHeading(*this, layout);

  const auto tiers = achievementTiers(group);
  for (const AchievementTier& tier : tiers) {
    addTierLine(*this, layout, tier);
    // A tier on the first tier's counter would repeat the same number. The balloon tiers share one
    // counter and get one line; the three distance tiers have their own and get three.
    const bool hasOwnCounter = tier.tier == 1 || tier.counter != tiers.front().counter;
    if (hasOwnCounter) addCountLine(*this, layout, tier);
  }
  add<Sprite>({.at = {240, 240}, .anchor = anchors::bottomLeft, .z = 1}, widgets::clearPicture);
}
