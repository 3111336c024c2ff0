#include "support/PlayTest.h"

#include <algorithm>

#include "Launch.h"
#include "shell/Design.h"
#include "shell/ModeLocks.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "support/ChildProcess.h"

namespace {

struct ModeButton {
  int modeNumber;
  int page;
  const char* picture;
  int* key = nullptr;  ///< The mode is unlocked by giving this variable the next field's value.
  int unlockedAt = 0;
};

constexpr ModeButton modeButtons[]{
    {mode::minor, 1, "bt_gme1-hd.png"},
    {mode::major, 1, "bt_gmf1-hd.png", &homerunLevel, stepThatOpensMajor},
    {mode::moonStar, 1, "bt_gmd1-hd.png", &currentPowerLevel, powerThatOpensMoonStar},
    {mode::moonStar2, 1, "moonstar_modebutton-hd.png", &currentPowerLevel, powerThatOpensMoonStar2},
    {mode::bunt, 2, "cca3-hd.png", &homerunLevel, stepThatOpensBunt},
    {mode::total, 2, "cca1-hd.png", &totalScoreLock, totalScoreMarker},
    {mode::faster, 2, "cca2-hd.png", &fasterScoreLock, fasterScoreMarker},
    {mode::giant, 2, "cca4-hd.png", &giantScoreLock, giantScoreMarker},
    {mode::cutter, 2, "cca5-hd.png", &cutterScoreLock, cutterScoreMarker},
    {mode::training, 3, "bt_gma1-hd.png"},
};

constexpr engine::Point backArrow{30, 30};
constexpr engine::Point forwardArrow{450, 30};
constexpr float pageSlideSeconds = 0.2f;
constexpr int mostPopups = 2;

}  // namespace

void PlayTest::launch() {
  ASSERT_FALSE(started()) << "One game to a process: see inEarlierLaunch.";
  start(makeGame());
}

void PlayTest::openMenu() {
  if (!started()) launch();
  if (!runUntilSeen(ofClass("MenuLayer"))) return;
  const NodeQuery closeButton = picture("Obj_circle-hd.png");
  for (int popup = 0; popup < mostPopups && sees(closeButton); ++popup) tap(closeButton);
}

void PlayTest::startMode(int modeNumber) {
  const auto* button = std::ranges::find(modeButtons, modeNumber, &ModeButton::modeNumber);
  ASSERT_NE(button, std::end(modeButtons)) << "There is no mode " << modeNumber;

  openMenu();
  if (!isModeOpen(modeNumber)) *button->key = button->unlockedAt;
  turnToPage(button->page);
  tap(picture(button->picture));
  runUntil([&] { return !sees(ofClass("MenuLayer")); }, 1);
}

void PlayTest::turnToPage(int page) {
  firstRunFlag = false;  // Or NEW GAME would open the tutorial.
  const auto titlePage = findAll(text("NEW GAME"));
  ASSERT_FALSE(titlePage.empty()) << "The menu is not showing.";
  const float scrolled = -titlePage.front()->boxOnScreen().x / design::width();

  for (int shown = static_cast<int>(std::ceil(scrolled)); shown != page;) {
    if (shown == 0) {
      tap(text("NEW GAME"));
    } else {
      tap(design::point(shown < page ? forwardArrow : backArrow));
    }
    shown += shown < page ? 1 : -1;
    seconds(pageSlideSeconds);
  }
}

void PlayTest::inEarlierLaunch(const std::function<void()>& steps) {
  ASSERT_FALSE(started()) << "An earlier launch must come before the test's own.";
  runInChildProcess([&] {
    steps();
    expectNothingMissing();
  });
}

void PlayTest::callFromHost(std::string_view entryPoint, int number) {
  const EntryPoint* entry = findEntryPoint(entryPoint);
  ASSERT_TRUE(entry) << "There is no entry point " << entryPoint;
  entry->call(number);
}

void PlayTest::expectNothingMissing() {
  if (!started()) return;
  EXPECT_THAT(missingResources(), testing::IsEmpty());
}
