/*
 * Checks what happens between launch and menu: the splash, going to the background, saving, and
 * the calls that come from the host. Tests of the splash use launch and step the time themselves,
 * while those that need the menu use openMenu.
 */
#include "engine/app/Runtime.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using StartUp = PlayTest;

TEST_F(StartUp, ShowsTheSplashAtHalfVolumeBeforeTheFirstFrame) {
  launch();
  EXPECT_TRUE(sees(ofClass("LodingLayer")));
  EXPECT_THAT(hostCalls(), ElementsAre("hideAdmobJNI"));
  EXPECT_THAT(names(Kind::volume), ElementsAre("effects", "music"));
  for (const RecordedEvent& event : events(Kind::volume)) {
    EXPECT_EQ(std::get<float>(event.value), 0.5f);
  }
}

TEST_F(StartUp, TheSplashWaitsInTheBackgroundAndNothingIsSavedThere) {
  launch();
  seconds(2.5f);
  harness().runtime().enterBackground();
  seconds(10);
  harness().runtime().enterForeground();
  // Only time in the foreground counts: 2.5 + 0.4 = 2.9 seconds still show the splash and 3.1 the
  // menu, whatever the ten seconds in between.
  seconds(0.4f);
  EXPECT_TRUE(sees(ofClass("LodingLayer")));
  EXPECT_TRUE(std::filesystem::is_empty(settings.data));
  seconds(0.2f);
  EXPECT_TRUE(sees(ofClass("MenuLayer")));
}

TEST_F(StartUp, ASaveRequestDuringTheSplashLeavesTheLastSaveAlone) {
  inEarlierLaunch([&] {
    openMenu();
    currentPowerLevel = 42;
    post(notice::saveGameData);
  });
  inEarlierLaunch([&] {
    launch();
    // The saved level has not been taken over yet, so obeying this request would overwrite the 42.
    post(notice::saveGameData);
  });
  openMenu();
  EXPECT_EQ(currentPowerLevel, 42);
}

TEST_F(StartUp, TheHostsReportsBecomeNotifications) {
  launch();
  callFromHost("googleSignOk");
  EXPECT_TRUE(googleSignInfo);
  callFromHost("googleSignFailed");
  EXPECT_FALSE(googleSignInfo);
  for (const char* entryPoint : {"startGame", "cancleMulti", "inviteStart"})
    callFromHost(entryPoint);
  // The failed sign-in changes only the flag and posts nothing, so five calls give four notices.
  EXPECT_THAT(posts(), ElementsAre("signOk", "multiGameStart", "cancleMulti", "inviteStart"));
  EXPECT_THAT(names(Kind::log), IsEmpty());
}

TEST_F(StartUp, EveryPageOfTheMenuCanBeReachedByTouch) {
  openMenu();
  turnToPage(3);
  EXPECT_TRUE(sees(picture("comingsoon-hd.png")));
  turnToPage(0);
  EXPECT_TRUE(sees(text("NEW GAME")));
}

}  // namespace
