#pragma once

#include "support/HarnessTest.h"

/// For playing the whole game, as its player would. A missing or broken resource fails the test.
class PlayTest : public HarnessTest {
 public:
  /// Starts the game with `settings`. Its state is process-wide, so a test can do this only once.
  void launch();

  /// Plays an earlier run of the game on the same data folder, before this test's own `launch`.
  /// The steps begin with a `launch` of their own and run in a process of their own, which ends
  /// without warning: only what they leave on disk remains.
  void inEarlierLaunch(const std::function<void()>& steps);

  /// Calls an entry point, as the host would.
  void callFromHost(std::string_view entryPoint, int number = 0);

 protected:
  void TearDown() override { expectNothingMissing(); }

 private:
  void expectNothingMissing();
};
