/*
 * Takes a test through the menu by touch, with a table that gives each mode's page, button picture
 * and lock. startMode raises the lock if needed, then pressMode turns to the page and taps the
 * button. An unknown mode number throws from the table's at().
 */
#include "support/MenuTouches.h"

#include <cmath>
#include <map>

#include "shell/Design.h"
#include "shell/ModeLocks.h"
#include "shell/PageStrip.h"
#include "shell/Progress.h"
#include "shell/Session.h"

namespace menuTouches {
namespace {

struct ModeEntry {
  int page;
  std::string_view picture;
  // Null for modes without a lock; startMode writes through it only when isModeOpen says the mode
  // is closed.
  int* lock = nullptr;
  int opensAt = 0;
};

const std::map<int, ModeEntry> modes{
    {mode::minor, {1, "bt_gme1-hd.png"}},
    {mode::major, {1, "bt_gmf1-hd.png", &homerunLevel, stepThatOpensMajor}},
    {mode::moonStar, {1, "bt_gmd1-hd.png", &currentPowerLevel, powerThatOpensMoonStar}},
    {mode::moonStar2,
     {1, "moonstar_modebutton-hd.png", &currentPowerLevel, powerThatOpensMoonStar2}},
    {mode::bunt, {2, "cca3-hd.png", &homerunLevel, stepThatOpensBunt}},
    {mode::total, {2, "cca1-hd.png", &totalScoreLock, totalScoreMarker}},
    {mode::faster, {2, "cca2-hd.png", &fasterScoreLock, fasterScoreMarker}},
    {mode::giant, {2, "cca4-hd.png", &giantScoreLock, giantScoreMarker}},
    {mode::cutter, {2, "cca5-hd.png", &cutterScoreLock, cutterScoreMarker}},
    {mode::training, {3, "bt_gma1-hd.png"}},
};

}  // namespace

void reachMenu(HarnessTest& test) {
  constexpr int mostPopups = 2;
  if (!test.runUntilSeen(ofClass("MenuLayer"))) return;
  const NodeQuery closeButton = picture("Obj_circle-hd.png");
  // The bound ends the loop even if a tap leaves a close button on screen.
  for (int popup = 0; popup < mostPopups && test.sees(closeButton); ++popup) test.tap(closeButton);
}

void turnToPage(HarnessTest& test, int page) {
  firstRunFlag = false;  // Or NEW GAME would open the tutorial.
  const PageStrip* strip = test.find<PageStrip>();
  ASSERT_TRUE(strip) << "The menu is not the running scene.";
  // The strip moves left as pages advance: with a width of 480, x = -960 is page 2.
  const auto shownPage = [&] { return std::lround(-strip->position().x / design::width()); };
  // The number of turns is fixed at the start, so a page that fails to turn ends in the assertion
  // below and not in an endless loop. From page 0 to 3, it taps NEW GAME once and the right side
  // twice.
  for (auto turns = std::abs(page - shownPage()); turns > 0; --turns) {
    if (shownPage() == 0) {
      test.tap(text("NEW GAME"));
    } else {
      test.tap(design::point(shownPage() < page ? 450 : 30, 30));
    }
    // Lets the strip slide on before its position is read again.
    test.seconds(0.2f);
  }
  ASSERT_EQ(shownPage(), page);
}

NodeQuery modeButton(int modeNumber) { return picture(modes.at(modeNumber).picture); }

void pressMode(HarnessTest& test, int modeNumber) {
  turnToPage(test, modes.at(modeNumber).page);
  test.tap(modeButton(modeNumber));
}

void startMode(HarnessTest& test, int modeNumber) {
  const ModeEntry& entry = modes.at(modeNumber);
  if (!isModeOpen(modeNumber)) *entry.lock = entry.opensAt;
  pressMode(test, modeNumber);
  // The strip belongs to the menu, so its absence shows that the scene has changed.
  test.runUntil([&] { return !test.find<PageStrip>(); }, 1);
}

}  // namespace menuTouches
