#pragma once

#include "support/HarnessTest.h"

/// For playing the whole game, as its player would. A missing or broken resource fails the test.
class PlayTest : public HarnessTest {
 public:
  /// Starts the game with `settings`. Its state is process-wide, so a test can do this only once.
  void launch();

  /// Launches if need be, waits for the menu, and closes its popups. The progress is loaded now, so
  /// this is the moment to change it.
  void openMenu();

  /// Goes by touch from the launch, or from any page of the menu, to the first frame of a mode,
  /// such as `mode::bunt`. It skips the tutorial, and raises the progress just enough to unlock the
  /// mode.
  void startMode(int modeNumber);

  /// Turns the menu's pages by touch: 0 is the title page, 1 to 3 hold the modes.
  void turnToPage(int page);

  bool inMenu() { return sees(ofClass("MenuLayer")); }

  void pause() { tap(picture("ii-hd.png")); }
  /// Pause, RETRY or MAIN MENU, and YES.
  void retryFromPause() { giveUp("RETRY"); }
  void leaveFromPause() { giveUp("MAIN MENU"); }

  /// Plays an earlier run of the game on the same data folder, before this test's own `launch`.
  /// The steps begin with a `launch` of their own and run in a process of their own, which ends
  /// without warning: only what they leave on disk remains.
  void inEarlierLaunch(const std::function<void()>& steps);

  /// Calls an entry point, as the host would.
  void callFromHost(std::string_view entryPoint, int number = 0);

 protected:
  void TearDown() override { expectNothingMissing(); }

 private:
  void giveUp(std::string_view caption);
  void expectNothingMissing();
};
