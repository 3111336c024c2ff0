/*
 * Builds a page in its constructor from a tinted backdrop, two text banners, a play button and a
 * triangle of medal stars. The two text functions turn the settings' counts and bonuses into
 * lines, while the stars stand at fixed places chosen to match the medal lines. Pressing the
 * button takes the whole page away.
 */
#include "moon/IntroPanel.h"

#include <fmt/core.h>

#include <string>

#include "engine/scene/SpriteBatch.h"
#include "hud/Banners.h"
#include "moon/MoonChain.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/StarRating.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

constexpr Slot backdropSlot{58, 58};
constexpr Color backdropTint{128, 128, 128};

constexpr banners::Style medalStyle{.at = {360, 180}, .size = 0.45f, .slot = {59}};
constexpr banners::Style chainStyle{.at = {120, 150}, .size = 0.45f, .slot = {59}};

constexpr banners::Style playStyle{.at = {360, 30}, .size = 0.5f, .slot = {61, 61}};
constexpr Slot playButtonSlot{60, 60};
constexpr float playButtonScaleY = 315.f / 640;

constexpr Slot medalStarsSlot{62, 62};
/// The leftmost star of each medal. The others peep out from behind it.
constexpr Point medalPlaces[] = {{280, 235}, {280, 200}, {280, 162}, {280, 127}, {278, 88}};
constexpr float starSpacing = 5;

// The lines leave room on the left for their stars.
std::string medalText(const IntroPanel::Settings& settings) {
  std::string text = "star medal";
  // A count of 10 with the unit "moons" gives a blank line and then "   = 10 moons". medalPlaces
  // has five rows whatever the number of counts, so a schedule of another length would put lines
  // and stars out of step.
  for (const int count : settings.medalCounts) {
    text += fmt::format("\n\n   = {} {}", count, settings.medalUnit);
  }
  return text;
}

std::string chainText(const IntroPanel::Settings& settings) {
  std::string text = fmt::format("chain-reaction\n  moon {} bonus\n", settings.chainTurnsMoons);
  // The first bonus of 1000 reads "1 time = 1000", and later ones say "times".
  for (int times = 1; const int bonus : settings.bonuses) {
    text += fmt::format("\n  {} {} = {}", times, times == 1 ? "time" : "times",
                        MoonChain::spell(bonus));
    ++times;
  }
  return text;
}

}  // namespace

IntroPanel::IntroPanel(const Settings& settings) {
  widgets::addBackdrop(*this, backdropSlot.with({.color = backdropTint}));
  // In a low window the lines close up, to stay on the screen and beside their stars.
  banners::add(*this, medalStyle, medalText(settings)).setLineSpacing(design::yFactor());
  banners::add(*this, chainStyle, chainText(settings)).setLineSpacing(design::yFactor());
  addPlayButton(settings.playCaption);
  addMedalStars();
}

void IntroPanel::addPlayButton(std::string_view caption) {
  Menu& menu = add<Menu>(playButtonSlot.with({.at = design::point(playStyle.at)}));
  widgets::addWideButton(menu, [this] { goPlay(); }).setScale({design::hd(), playButtonScaleY});
  banners::add(*this, playStyle, caption);
}

void IntroPanel::addMedalStars() {
  auto& medalStars = add<SpriteBatch>(medalStarsSlot.with(), earnedStarPicture);
  int tag = 0;
  for (int medal = 0; medal < std::ssize(medalPlaces); ++medal) {
    // Runs from right to left, so that the leftmost star is added last and covers the others. The
    // third medal gets stars at x 290, 285 and 280. Tags run on across the medals, from 0 to 14.
    for (int star = medal; star >= 0; --star) {
      const Point at = design::point(medalPlaces[medal] + Point{starSpacing * star, 0});
      medalStars.addSprite({.at = at, .scale = design::hd(), .tag = tag++}, ratingStarCell);
    }
  }
}

void IntroPanel::goPlay() {
  gameApp().d1();
  remove();
}
