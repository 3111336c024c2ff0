#include "support/PlayTest.h"

#include "Launch.h"
#include "support/ChildProcess.h"

void PlayTest::launch() {
  ASSERT_FALSE(started()) << "One game to a process: see inEarlierLaunch.";
  start(makeGame());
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
