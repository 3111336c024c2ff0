/*
 * Drives the main menu by taps, host notices and changes to the global progress, and checks what
 * it shows and starts. Empty scenes stand in for the games and note their names in built, so a
 * test can tell which was made and how often. The menu refreshes what it shows when it returns to
 * the stage, so tests change the globals first and then cover and uncover it. Sounds, boxes and
 * calls to the host are read from recorded events, which a test may clear so that only later ones
 * count.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "shell/Design.h"
#include "shell/MenuLayer.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "support/MenuTouches.h"
#include "support/StageTest.h"

using namespace engine;
using namespace menuTouches;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const NodeQuery backArrow = picture("back-hd.png");
const NodeQuery achievementsButton = picture("Obj_achievement-hd.png");
const NodeQuery matchButton = picture("bt_gmc1-hd.png");
const NodeQuery waitOverlay = text("Please Wait...");

/// The menu on a first run, with empty scenes in place of the games.
class MainMenu : public StageTest {
 protected:
  MainMenu() : StageTest(1280, 720) {
    // The order of the factories decides which family a mode gets.
    show(MenuLayer::scene({standIn("classic"), standIn("moon"), standIn("training"),
                           standIn("added"), standIn("match")}));
  }

  // Ends the first run and drops the events so far, so that tests begin at an ordinary menu with
  // nothing recorded.
  void getReady() {
    reachMenu(*this);
    firstRunFlag = false;
    forgetEvents();
  }

  // Popping inside a dispatch uncovers the menu before this returns.
  void leaveGame() {
    dispatch([] { director().popScene(); });
  }

  // Covers and uncovers the menu without starting a mode, which makes it read the progress again.
  void returnFromAGame() {
    show(std::make_unique<Scene>());
    leaveGame();
  }

  bool onMenu() { return find<MenuLayer>() != nullptr; }

  /// The pictures that show on a mode's button, on whatever page it is.
  Names picturesOn(int modeNumber) {
    // Starts from the button's parent, so that locks, stars and badges beside the button are found
    // too. Hidden nodes and those without a picture area are left out.
    Names names;
    findAll(modeButton(modeNumber)).back()->parent()->visit([&](Node& node) {
      if (node.content().rect && node.shown()) names.push_back(*node.content().picture);
    });
    return names;
  }

  // Names of the scenes built so far, oldest first.
  Names built;

 private:
  // The name is noted when the menu calls the factory, not when the factory is handed over.
  SceneFactory standIn(const char* name) {
    return [this, name] {
      built.push_back(name);
      return std::make_unique<Scene>();
    };
  }
};

TEST_F(MainMenu, AFirstRunIsGreetedAndLedIntoTheTutorial) {
  // The greeting holds the menu, so this tap opens nothing.
  tap(text("OPTION"));
  EXPECT_TRUE(onMenu());

  // The first press swaps the greeting for the closest achievements, the second closes them.
  tap(picture("Obj_circle-hd.png"));
  EXPECT_FALSE(sees(textContaining("10 Gold")));
  EXPECT_TRUE(sees(text("1.BALLOON 300N : 0/300 (0.0%)")));
  tap(picture("Obj_circle-hd.png"));

  forgetEvents();
  tap(text("NEW GAME"));
  seconds(0.2f);
  // On a first run NEW GAME goes straight to the training scene, with no sound and without
  // stopping the music.
  EXPECT_THAT(built, ElementsAre("training"));
  EXPECT_EQ(gamemode, 4);
  EXPECT_THAT(effects(), IsEmpty());
  EXPECT_THAT(events(Kind::musicStop), IsEmpty());
}

TEST_F(MainMenu, EachModeStartsItsFamilysSceneAndReturnsToItsPage) {
  getReady();
  const std::pair<int, const char*> families[] = {
      {0, "classic"}, {1, "classic"}, {2, "moon"},  {10, "moon"}, {5, "added"},
      {6, "added"},   {7, "added"},   {8, "added"}, {9, "added"}, {4, "training"}};
  for (const auto& [modeNumber, family] : families) {
    // Set on purpose, to show that starting a mode clears both.
    optionMenuFlag = achieveMenuFlag = true;
    forgetEvents();
    startMode(*this, modeNumber);
    EXPECT_EQ(built.back(), family);
    EXPECT_EQ(gamemode, modeNumber);
    EXPECT_FALSE(optionMenuFlag || achieveMenuFlag);
    EXPECT_THAT(hostCalls(), ElementsAre("loading"));
    EXPECT_EQ(events(Kind::musicStop).size(), 1u);

    leaveGame();
    EXPECT_EQ(gamemode, -1);
    EXPECT_THAT(music(), ElementsAre("BGM.ogg"));
    // The menu comes back on the page the mode was started from, not on its first page.
    EXPECT_TRUE(sees(modeButton(modeNumber)));
  }
}

TEST_F(MainMenu, ALockedModeSaysWhatItNeedsAndLosesItsMarkOnceOpen) {
  getReady();
  // The lock is a reference to the global itself, so the loop can close and open the mode through
  // it.
  const struct {
    int modeNumber;
    int& lock;
    int opensAt;
    std::string message;
  } locks[] = {
      {mode::moonStar, currentPowerLevel, 15, "You Need \nPower LV 15"},
      {mode::moonStar2, currentPowerLevel, 25, "You Need \nPower LV 25"},
      {mode::bunt, homerunLevel, 10, "You Need \nMinor Step 10"},
      {mode::major, homerunLevel, 15, "You Need\n Minor Step 15"},
      {mode::total, totalScoreLock, totalScoreMarker, "You Need \nBuntMode Score 5000"},
      {mode::faster, fasterScoreLock, fasterScoreMarker, "You Need \nTotalMode Score 15000"},
      {mode::giant, giantScoreLock, giantScoreMarker, "You Need \nFasterMode Score 10000"},
      {mode::cutter, cutterScoreLock, cutterScoreMarker, "You Need \nGiantMode Score 10000"},
  };
  for (const auto& [modeNumber, lock, opensAt, message] : locks) {
    // One short of opening. For the marker locks any other value would do, as only the marker
    // itself opens them.
    lock = opensAt - 1;
    returnFromAGame();
    pressMode(*this, modeNumber);
    EXPECT_EQ(lastValue(Kind::box, "Lock"), Event::Value(message));
    EXPECT_EQ(gamemode, -1);
    EXPECT_THAT(picturesOn(modeNumber), Contains("modelock-hd.png")) << message;
    dismiss();

    lock = opensAt;
    // The mark is redrawn only when the menu returns, so it has to leave the stage once more.
    returnFromAGame();
    EXPECT_THAT(picturesOn(modeNumber), Contains("modelock-hd.png").Times(0)) << message;
  }
  // Pressing a locked mode must not start its scene, not even late.
  EXPECT_THAT(built, IsEmpty());
}

TEST_F(MainMenu, PagesTakeNoTouchesWhileTheySlide) {
  getReady();
  tap(text("NEW GAME"));
  // The page is already sliding, so this tap and the next do nothing; otherwise another page would
  // be on show half a second later.
  tap(text("NEW GAME"));
  tap(text("HELP"));
  seconds(0.5f);
  EXPECT_TRUE(sees(modeButton(mode::minor)));
  turnToPage(*this, 3);
  turnToPage(*this, 0);
  EXPECT_THAT(hostCalls(), ElementsAre("hideAdmobJNI", "hideAdmobJNI"));
}

TEST_F(MainMenu, TheLastOfTwoQuickPressesStartsOneGame) {
  getReady();
  homerunLevel = 15;
  pressMode(*this, mode::minor);
  // Short enough that the first press is still waiting to start its game.
  frames(3);
  pressMode(*this, mode::major);
  seconds(0.5f);
  EXPECT_EQ(gamemode, mode::major);

  leaveGame();
  // Time for a forgotten first press to start a second game, which would add another name and
  // another "loading".
  seconds(0.5f);
  EXPECT_THAT(built, ElementsAre("classic"));
  EXPECT_THAT(hostCalls(), ElementsAre("loading"));
}

TEST_F(MainMenu, OpeningAScreenCallsOffAWaitingStart) {
  getReady();
  pressMode(*this, mode::minor);
  // The start is still waiting here, and opening the screen drops it: nothing is loaded after the
  // return either.
  tap(achievementsButton);
  EXPECT_EQ(gamemode, -1);
  tap(backArrow);
  seconds(0.5f);
  EXPECT_TRUE(onMenu());
  EXPECT_THAT(hostCalls(), Contains("loading").Times(0));
}

TEST_F(MainMenu, TheBatterFollowsTheProgressAndCapsTheLevels) {
  getReady();
  // The refresh is triggered by other values than this one, so the text stays at 100 until
  // experience changes too.
  experienceMax = 200;
  returnFromAGame();
  EXPECT_TRUE(sees(text("100"))) << "The size of the bar alone refreshes nothing.";

  experience = 50;
  currentEyeLevel = 102;
  currentPowerLevel = 7;
  returnFromAGame();
  EXPECT_THAT(texts(), testing::IsSupersetOf({"200", "99/99", "7/99", "1/99"}));
  // The cap is written back to the global, not just shown: 102 becomes 99.
  EXPECT_EQ(currentEyeLevel, 99);
  // The bar is a quarter full, 50 / 200, and a full one is 155 wide: 155 / 4 = 38.75.
  EXPECT_FLOAT_EQ(find(picture("expred-hd.png"))->scale().x, 38.75f);
}

TEST_F(MainMenu, ATrophyShowsItsStepInTheRightMetal) {
  getReady();
  const struct {
    int step;
    float cupTop;
    // The cup picture moves down its sheet by 164 for steps 6 to 10 and by 328 from 11 on. The
    // mark changes at the same steps, except that exactly 15 shows a star; 40 is back to the
    // ordinary third mark.
    std::string mark;
  } steps[] = {{5, 0, "trop-n1-hd.png"},      {6, 164, "trop-n2-hd.png"},
               {10, 164, "trop-n2-hd.png"},   {11, 328, "trop-n3-hd.png"},
               {15, 328, "trop-star-hd.png"}, {40, 328, "trop-n3-hd.png"}};
  // The mark has one of two tags, so both are looked for whatever the step.
  const NodeQuery mark{"a trophy's mark",
                       [](const Node& node) { return node.tag() == 47 || node.tag() == 48; }};
  for (const auto& [step, cupTop, markPicture] : steps) {
    // Both trophies get the same step, hence two marks and one cup for each of the tags 1 and 2.
    homerunLevel = homerunLevelMajor = step;
    returnFromAGame();
    for (int tag : {1, 2}) {
      const auto cups = findAll(picture("trop-base-hd.png") && tagged(tag));
      ASSERT_EQ(cups.size(), 1u);
      EXPECT_EQ(cups[0]->content().rect->y, cupTop) << step;
    }
    EXPECT_EQ(findAll(mark).size(), 2u) << step;
    EXPECT_EQ(findAll(mark && picture(markPicture)).size(), 2u) << step;
  }
}

TEST_F(MainMenu, MoonCountsEarnStars) {
  getReady();
  // The pairs sit just below and at the steps where a star is earned: 3, 6, 12, 24 and 48 for the
  // first count, 5, 8, 15, 25 and 40 for the second. So 11 and 14 give two stars, 12 and 15 give
  // three.
  const std::array<int, 3> counts[] = {{2, 4, 0},   {3, 5, 1},   {5, 7, 1},   {6, 8, 2},
                                       {11, 14, 2}, {12, 15, 3}, {23, 24, 3}, {24, 25, 4},
                                       {47, 39, 4}, {48, 40, 5}};
  for (const auto& [first, second, stars] : counts) {
    moonStarHitNum = first;
    moonStar2HitNum = second;
    returnFromAGame();
    for (int modeNumber : {mode::moonStar, mode::moonStar2}) {
      EXPECT_THAT(picturesOn(modeNumber), Contains("star2-hd.png").Times(stars));
      // The places not yet earned show the other picture, so there are five in all.
      EXPECT_THAT(picturesOn(modeNumber), Contains("star1-hd.png").Times(5 - stars));
    }
  }
}

TEST_F(MainMenu, ABadgeStaysUntilItsModesPiecesAreTaken) {
  getReady();
  // One of ten pieces is taken beforehand. The nine modes below then use slots 1 to 9 in this
  // order, so the last piece falls in the last round.
  takeGoldBatPiece(0);
  int slot = 1;
  for (int modeNumber : {0, 1, 2, 10, 7, 5, 6, 8, 9}) {
    returnFromAGame();
    EXPECT_THAT(picturesOn(modeNumber), Contains("goldbatCheck-hd.png")) << modeNumber;
    EXPECT_FALSE(goldGetCompleteFlag);
    takeGoldBatPiece(slot++);
    returnFromAGame();
    EXPECT_THAT(picturesOn(modeNumber), Contains("goldbatCheck-hd.png").Times(0)) << modeNumber;
  }
  // The flag is set when the menu returns with all ten pieces taken.
  EXPECT_TRUE(goldGetCompleteFlag);
}

TEST_F(MainMenu, TheExitDialogHoldsTheMenuUntilItIsAnswered) {
  getReady();
  back();
  seconds(0.3f);
  // These taps land under the dialog and must not even make a sound.
  tap(achievementsButton);
  tap(text("NEW GAME"));
  EXPECT_THAT(effects(), IsEmpty());

  tap(picture("no01-hd.png"));
  EXPECT_FALSE(sees(text("Do you really want to exit?")));
  // Shows that the menu takes touches again after the refusal.
  turnToPage(*this, 1);

  back();
  tap(picture("yes01-hd.png"));
  // The game is saved before the director ends.
  EXPECT_THAT(posts(), ElementsAre("saveGameData"));
  EXPECT_TRUE(director().ended());
}

TEST_F(MainMenu, OnlinePlayAsksForASignInFirst) {
  getReady();
  tap(text("sign in"));
  turnToPage(*this, 1);
  tap(matchButton);
  EXPECT_EQ(lastValue(Kind::box, "error"), Event::Value("need google Sign In"));
  // The only call comes from the sign-in button; the refused match asks the host for nothing.
  EXPECT_THAT(hostCalls(), ElementsAre("gameServicesSignIn"));
  dismiss();

  turnToPage(*this, 0);
  // The flag is set before the notice is posted, so the menu finds the player signed in when it
  // hears of it.
  googleSignInfo = true;
  post(notice::signOk);
  EXPECT_FALSE(sees(picture("btn_white.png")));
  tap(text("ONLINE"));
  EXPECT_EQ(hostCalls().back(), "showLeaderboards");
}

TEST_F(MainMenu, RepeatedRequestsShareOneOverlayAndStartOneMatch) {
  getReady();
  googleSignInfo = true;
  turnToPage(*this, 1);
  tap(matchButton);
  tap(matchButton);
  // Both taps reach the host, but one cancellation is enough to clear the overlay.
  EXPECT_THAT(hostCalls(), ElementsAre("quickMulti", "quickMulti"));
  EXPECT_TRUE(sees(waitOverlay));
  post(notice::cancleMulti);
  EXPECT_FALSE(sees(waitOverlay));

  tap(matchButton);
  post(notice::multiGameStart);
  // A second notice arrives while the match is already on stage, and builds no other.
  post(notice::multiGameStart);
  EXPECT_THAT(built, ElementsAre("match"));
  leaveGame();
  EXPECT_TRUE(onMenu());
  EXPECT_FALSE(sees(waitOverlay));

  // Once the match is over, a new notice starts one again, even without a tap.
  post(notice::multiGameStart);
  EXPECT_THAT(built, ElementsAre("match", "match"));
}

TEST_F(MainMenu, AMatchThatStartsDuringAGameIsLeft) {
  getReady();
  googleSignInfo = true;
  turnToPage(*this, 1);
  tap(matchButton);
  // The request is still open while another game goes on stage.
  startMode(*this, mode::minor);
  post(notice::multiGameStart);
  EXPECT_THAT(built, ElementsAre("classic"));
  // The game is not interrupted; the host is told to leave the room instead.
  EXPECT_EQ(hostCalls().back(), "multiLeftRoom");
  leaveGame();
  // The overlay from the old request would otherwise block the menu after the return.
  EXPECT_FALSE(sees(waitOverlay));
}

TEST_F(MainMenu, AnInvitationWaitsForTheGameToLeave) {
  getReady();
  startMode(*this, mode::minor);
  forgetEvents();
  post(notice::inviteStart);
  leaveGame();
  // The invitation is held for about a second after the return: nothing at 0.9 s, the call by 1.1
  // s.
  seconds(0.9f);
  EXPECT_THAT(hostCalls(), IsEmpty());
  seconds(0.2f);
  EXPECT_THAT(hostCalls(), ElementsAre("inviteGameStart"));
  EXPECT_TRUE(sees(waitOverlay));
}

TEST_F(MainMenu, AScreenThatAMatchHasCoveredStillCloses) {
  getReady();
  for (const NodeQuery& opener : {text("OPTION"), achievementsButton}) {
    tap(opener);
    post(notice::multiGameStart);
    // The match clears the flags although the screen is still open beneath it, so closing the
    // screen must not depend on them.
    EXPECT_FALSE(optionMenuFlag || achieveMenuFlag);
    leaveGame();
    // The screen, not the menu, comes back after the match, and its arrow has to work as before.
    ASSERT_FALSE(onMenu());
    tap(backArrow);
    EXPECT_TRUE(onMenu());
  }
}

}  // namespace
