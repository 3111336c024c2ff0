/*
 * Walks through the tutorial on a first run and from the selection screen, and checks where it
 * leads back to and which buttons count meanwhile. The helpers tap fixed design points, so next
 * and previous also press where a button is absent or dead, which some tests rely on. One test
 * plays the stroke that the pages teach in a real game, to prove that it hits.
 */
#include "classic/ClassicState.h"
#include "shell/Design.h"
#include "shell/Session.h"
#include "support/TrainingTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class TutorialTest : public TrainingTest {
 protected:
  void next() { tap(design::point(425, 45)); }
  void previous() { tap(design::point(50, 45)); }

  // The first two presses turn the pages and the third, on the last page, starts the way out. It
  // must begin on the first page.
  void readAllPages() {
    for (int page = 1; page <= 3; ++page) next();
  }

  void startFirstRun() {
    openMenu();
    tap(text("NEW GAME"));
    runUntilSeen(ofClass("GameLayerTr"));
  }

  const NodeQuery firstPage = picture("toto1.png");
  const NodeQuery lastPage = picture("toto3-1.png");
  const NodeQuery cover = ofClass("ColorLayer") && tagged(18);
};

// The stroke is the arrow of the second and third page, at the pace of an easy flick of the mouse.
TEST_F(TutorialTest, TheStrokeThatItShowsHitsTheFirstPitchOfAGameEvenIfEarlyOrLate) {
  constexpr int framesToTheDots = 52;
  startMode(mode::minor);
  // The stroke starts 46, 52 or 64 frames after the pitch, and each time the ball must go further
  // than three screen widths.
  for (const int delay : {-6, 0, 12}) {
    batter.pitch();
    frames(framesToTheDots + delay);
    forgetEvents();
    swipe(design::point(100, 72), design::point(226, 160), 6);
    ASSERT_TRUE(runUntilPosted("downball")) << delay;
    EXPECT_GT(distanceBatt, 3 * design::width()) << delay;
    batter.waitForNextPitch();
  }
}

TEST_F(TutorialTest, AFirstRunShowsTheThreePagesAndReturnsToTheMenu) {
  settings.width = 1280;
  settings.height = 720;
  startFirstRun();
  EXPECT_THAT(hostCalls(), Contains("loadingstop"));
  frames(55);
  EXPECT_FALSE(sees(firstPage));
  frames(6);
  ASSERT_TRUE(sees(firstPage));
  // A 1280 by 720 window keeps its shape at a width of 480: 480 * 720 / 1280 = 270.
  EXPECT_EQ(find(firstPage)->boxOnScreen(), (engine::Rect{0, 0, 480, 270}));
  EXPECT_FALSE(sees(pauseButton));
  EXPECT_FALSE(backButtonShows());

  forgetEvents();
  previous();
  EXPECT_THAT(effects(), IsEmpty()) << "there is no way back yet";
  next();
  EXPECT_TRUE(sees(picture("toto2.png")));
  previous();
  previous();
  EXPECT_TRUE(sees(firstPage));
  // One press of next and two of previous are heard, although the second previous finds the first
  // page already showing and stays there.
  EXPECT_THAT(effects(), ElementsAre("D1.ogg", "D1.ogg", "D1.ogg"));

  readAllPages();
  forgetEvents();
  // A press too many, while the tutorial is already closing, must neither sound nor delay the
  // menu, which comes exactly 30 frames later.
  next();
  frames(29);
  EXPECT_TRUE(sees(lastPage));
  frames(1);
  ASSERT_TRUE(inMenu());
  EXPECT_THAT(effects(), IsEmpty());

  tap(text("NEW GAME"));
  seconds(1);
  EXPECT_TRUE(sees(picture("bt_gme1-hd.png"))) << "NEW GAME now leads to the modes";
}

TEST_F(TutorialTest, FromTheSelectionScreenItReturnsThere) {
  enterTraining();
  pressTutorial();
  runUntilSeen(firstPage, 1.1f);
  readAllPages();
  frames(106);
  EXPECT_TRUE(sees(lastPage));
  frames(3);
  EXPECT_FALSE(sees(lastPage));
  EXPECT_FALSE(sees(cover));
  EXPECT_TRUE(selectionIsHome());
  EXPECT_TRUE(sees(pauseButton));
  EXPECT_FALSE(backButtonShows()) << "it comes back only after a practice";

  practise();
  batter.hit();
  EXPECT_TRUE(sees(text("1 / 1")));
}

TEST_F(TutorialTest, TheButtonsAreDeadWhileAFirstRunsScreenSlidesAway) {
  startFirstRun();
  pressTutorial();
  pressPlay();
  seconds(2);
  // A second cover would mean that the extra press had started the tutorial again.
  EXPECT_THAT(findAll(cover), SizeIs(1));
  EXPECT_EQ(timesPosted("topBack"), 0);
  readAllPages();
  seconds(0.6f);
  EXPECT_TRUE(inMenu());
}

TEST_F(TutorialTest, OfPlayAndTheTutorialButtonOnlyTheFirstCounts) {
  enterTraining();
  pressPlay();
  pressTutorial();
  seconds(2);
  EXPECT_FALSE(sees(firstPage));
  pressBackIcon();
  seconds(1);
  ASSERT_TRUE(selectionIsHome());

  forgetEvents();
  pressTutorial();
  pressPlay();
  runUntilSeen(firstPage);
  readAllPages();
  // Waits for the tutorial to end, so that a late effect of the ignored PLAY would still be
  // caught.
  runUntilPosted("pauseOn");
  EXPECT_EQ(timesPosted("topBack"), 0);
  EXPECT_TRUE(selectionIsHome());
}

TEST_F(TutorialTest, ARetryCallsOffATutorialThatHasNotYetAppeared) {
  enterTraining();
  pressTutorial();
  // The first page is not up yet at this point. The two seconds after the retry give it ample time
  // to appear if it had not been called off.
  seconds(0.6f);
  retry();
  seconds(2);
  EXPECT_FALSE(sees(firstPage));
  EXPECT_TRUE(selectionIsHome());
  pressTutorial();
  runUntilSeen(firstPage);
}

}  // namespace
