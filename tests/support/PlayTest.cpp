/*
 * Launches the real game at most once per fixture and plays it through the menu helpers and host
 * entry points. startMode goes through openMenu, which launches only if nothing has started yet.
 */
#include "support/PlayTest.h"

#include "Launch.h"
#include "support/ChildProcess.h"
#include "support/MenuTouches.h"

void PlayTest::launch() {
  ASSERT_FALSE(started()) << "One game to a process: see inEarlierLaunch.";
  start(makeGame());
}

void PlayTest::openMenu() {
  if (!started()) launch();
  menuTouches::reachMenu(*this);
}

void PlayTest::startMode(int modeNumber) {
  openMenu();
  menuTouches::startMode(*this, modeNumber);
}

void PlayTest::turnToPage(int page) { menuTouches::turnToPage(*this, page); }

void PlayTest::inEarlierLaunch(const std::function<void()>& steps) {
  ASSERT_FALSE(started()) << "An earlier launch must come before the test's own.";
  // The fork copies this fixture, so both runs use the same data folder, while the parent remains
  // unstarted and can still launch. The child leaves through _exit without reaching TearDown,
  // hence the explicit resource check.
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

void PlayTest::giveUp(std::string_view caption) {
  pause();
  tap(text(caption));
  tap(picture("yes01-hd.png"));
}

void PlayTest::expectNothingMissing() {
  // Without a launch there is no harness to ask, and harness() would throw.
  if (!started()) return;
  EXPECT_THAT(missingResources(), testing::IsEmpty());
}
