/*
 * Tests the display and rules of the minor and major modes: life bar, banners, score, steps, pause
 * and retry. Some tests press the button and let a real pitch run; others set the distance and
 * post notices directly, so that the display answers to exact numbers. The life bar is read from
 * the position of its tip, where a cost shows as a shift to the left.
 */
#include "classic/ClassicNotices.h"
#include "classic/ClassicState.h"
#include "engine/scene/Director.h"
#include "hud/CounterCopies.h"
#include "hud/HitBanners.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "support/PlayTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

struct ClassicHud : PlayTest {
  void pressPitch() { tap(picture("pitch-hd.png")); }
  void answer(bool yes) { tap(picture(yes ? "yes01-hd.png" : "no01-hd.png")); }
  float lifeBarTip() { return findAll(picture("tbar5-hd.png")).front()->position().x; }

  void endFlight(HitResultCode code, float distance) {
    // Set before the post, so that the listeners find the new distance when the notice reaches
    // them.
    distanceBatt = distance;
    post(notice::downball, static_cast<int>(code));
  }
};

TEST_F(ClassicHud, APitchLeftAloneCostsThePitchAndTheOut) {
  startMode(mode::minor);
  EXPECT_THAT(texts(), IsSupersetOf({"STEP 1", "Next Step:", "- 4", "0"}));
  pressPitch();
  EXPECT_EQ(lifeBarTip(), 469 - 32);
  EXPECT_TRUE(sees(text("- 3")));

  // The first cycle has raised the cost of an out from 64 by then.
  runUntilPosted(notice::out);
  // The pitch took 32 and the out 66, so from 469 the tip comes to 371.
  EXPECT_EQ(lifeBarTip(), 469 - 32 - 66);
  // The banner is up at 0.6 seconds and gone at 1.5; the button returns between 1.5 and 1.7.
  seconds(0.6f);
  EXPECT_TRUE(sees(text("OUT!")));
  seconds(0.9f);
  EXPECT_FALSE(sees(text("OUT!")));
  EXPECT_EQ(timesPosted(notice::pitchVisible), 0);
  runUntilPosted(notice::pitchVisible, 0.2f);
}

TEST_F(ClassicHud, EachKindOfFlightHasItsBannersUntilTheFieldIsReset) {
  using enum HitResultCode;
  // Landings score a tenth of the distance, cut to a whole number: 9236 gives 923. A home run
  // scores 1.2 times that tenth and a nice one 1.5 times, so 3800 gives 456 and 570. A landing at
  // exactly 4000 is not yet out of the park.
  const struct {
    HitResultCode code;
    float distance;
    Names banners;
    int points;
  } cases[] = {
      {landed, 4000, {" 433 ft"}, 400},
      {landed, 4001, {" 433 ft", "out of the park", "awesome home run"}, 400},
      {landed, 9236, {" 1000 ft", "MINOR MODE MAXIMUM 1000 FT"}, 923},
      {homeRun, 3800, {"HOME RUN"}, 456},
      {niceHomeRun, 3800, {"NICE HOME RUN"}, 570},
      {buntCentreZone, 900, {}, 0},
  };
  startMode(mode::minor);
  int total = 0;
  for (const auto& c : cases) {
    endFlight(c.code, c.distance);
    Names shown;
    for (auto& label : find<HitBanners>()->children()) shown.push_back(*label->content().text);
    EXPECT_EQ(shown, c.banners);
    // The running total goes 400, 800, 1723, 2179, 2749, and stays at 2749 after the bunt code.
    EXPECT_TRUE(sees(text(std::to_string(total += c.points))));
    post(notice::clearBack);
  }
  EXPECT_EQ(timesPosted(notice::endDisplay), 5);
}

TEST_F(ClassicHud, MajorHasNoDistanceLimit) {
  startMode(mode::major);
  endFlight(HitResultCode::landed, 9236);
  EXPECT_THAT(texts(), IsSupersetOf({"- 13", " 999 ft", "out of the park"}));
}

TEST_F(ClassicHud, ALowBarAsksForAChanceAndAnEmptyOneIsNotRefilled) {
  startMode(mode::minor);
  cyclePitch = 400;
  post(notice::pitchButton);
  EXPECT_EQ(timesPosted(notice::chance), 0);
  endFlight(HitResultCode::landed, 1000);
  EXPECT_EQ(lifeBarTip(), 77);
  EXPECT_EQ(timesPosted(notice::chance), 1);

  post(notice::pitchButton);
  EXPECT_EQ(timesPosted(notice::viewGameover), 0);
  endFlight(HitResultCode::homeRun, 3800);
  EXPECT_EQ(lifeBarTip(), 77 - 400);
  // The second pitch empties the bar, but the game ends after its flight, which still scores: 100
  // + 456 = 556.
  EXPECT_EQ(score, 556);
  EXPECT_EQ(timesPosted(notice::viewGameover), 1);
  EXPECT_FALSE(sees(picture("ii-hd.png")));
}

TEST_F(ClassicHud, PauseHoldsThePitchThroughTheOptionsAndARefusedRetry) {
  startMode(mode::minor);
  pressPitch();
  forgetEvents();
  pause();
  EXPECT_THAT(hostCalls(), ElementsAre("setAlignJNI", "showAdmobJNI"));

  tap(text("OPTION"));
  EXPECT_TRUE(sees(ofClass("OptionScene")));
  tap(picture("back-hd.png"));
  EXPECT_FALSE(sees(ofClass("OptionScene")));

  forgetEvents();
  tap(text("RETRY"));
  EXPECT_THAT(hostCalls(), ElementsAre("hideAdmobJNI"));
  // The question box is up, so the button under it must not resume the game.
  tap(text("RESUME"));
  EXPECT_TRUE(sees(text("IMPORTANT")));
  answer(false);
  seconds(5);
  EXPECT_THAT(posts(), IsEmpty());

  tap(text("RESUME"));
  EXPECT_FALSE(sees(picture("pauseon.png")));
  runUntilPosted(notice::out, 3);
}

TEST_F(ClassicHud, RetryStartsAfreshAndKeepsNothingOfTheGame) {
  startMode(mode::minor);
  // Used again after the retry, so the retry must keep the same layer.
  const engine::Node& hud = *find(ofClass("GameLayer"));
  pressPitch();
  endFlight(HitResultCode::homeRun, 3800);
  AbloonCounterCopy = 7;
  levelStep = 6;
  // No notice follows the change of step, so the colour has to pick up levelStep from the running
  // frame.
  frames(1);
  EXPECT_EQ(hud.color(), (engine::Color{153, 70, 0}));
  homerunLevelCopy = levelStep = 15;
  newStepScore = 1500;
  post(notice::levelStepUp);
  EXPECT_THAT(texts(), IsSupersetOf({"STEP 15", "1956"}));
  EXPECT_FALSE(sees(text("Next Step:")));

  forgetEvents();
  pause();
  tap(text("RETRY"));
  answer(true);
  frames(1);
  EXPECT_THAT(texts(), IsSupersetOf({"STEP 1", "Next Step:", "- 4", "0"}));
  EXPECT_FALSE(sees(text("HOME RUN")));
  EXPECT_EQ(lifeBarTip(), 470);
  EXPECT_EQ(hud.color(), (engine::Color{0, 127, 153}));
  // The copy of 7 was dropped with the game, not added to the saved counter.
  EXPECT_EQ(AbloonCounter, 0);
  EXPECT_EQ(homerunLevel, 1);
  EXPECT_THAT(posts(), Not(Contains("saveGameData")));

  pressPitch();
  runUntilPosted(notice::out, 3);
}

TEST_F(ClassicHud, MainMenuAndAnInvitationBothLeaveAPausedGameForARunningMenu) {
  for (const bool invited : {false, true}) {
    startMode(mode::minor);
    pause();
    if (invited) {
      callFromHost("inviteStart");
    } else {
      tap(text("MAIN MENU"));
      answer(true);
    }
    EXPECT_TRUE(sees(ofClass("MenuLayer")));
    // A director left paused would freeze the menu.
    EXPECT_FALSE(engine::director().paused());
  }
}

}  // namespace
