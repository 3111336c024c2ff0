/*
 * Visits the screens around the game, from the splash to options, high scores, help and
 * achievements, and reads back their texts, boxes, posts and stored values. Tests usually reach a
 * screen through the menu with open, which forgets the events of the way there. Much of the state
 * is global, such as the volume steps, the user name, the counters and the one HighScores object,
 * and tests set or read it directly. What has to survive in files is written inside
 * inEarlierLaunch and looked for after a new launch.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "shell/HighScores.h"
#include "shell/OptionScene.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "shell/achievement.h"
#include "support/PlayTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

const NodeQuery backArrow = picture("back-hd.png");

class Screens : public PlayTest {
 protected:
  void open(const NodeQuery& button) {
    openMenu();
    tap(button);
    forgetEvents();
  }

  /// Drags a list and lets go of it at rest, so that it does not glide on.
  void drag(Point from, Point to) {
    down(from);
    move(to);
    seconds(0.5f);
    up(to);
  }

  // Every text contains the empty string, so the query finds all labels and the colour alone
  // decides. The result keeps the order in which findAll returns them.
  Names textsIn(Color color) {
    Names found;
    for (Node* label : findAll(textContaining(""))) {
      if (label->color() == color) found.push_back(*label->content().text);
    }
    return found;
  }
};

TEST_F(Screens, TwoSplashPicturesLeadToTheMenu) {
  launch();
  // The checks fall at 1.9, 2.9 and 3.1 seconds: the second picture is still alone at 2.9 and the
  // menu is there at 3.1.
  seconds(1.9f);
  EXPECT_EQ(find(picture("Default-568h@2x.png"))->boxOnScreen().size(), (Size{480, 320}));
  seconds(1);
  EXPECT_TRUE(sees(picture("Default5.png")));
  EXPECT_FALSE(sees(text("NEW GAME")));
  seconds(0.2f);
  EXPECT_TRUE(sees(text("NEW GAME")));
  EXPECT_THAT(music(), ElementsAre("BGM.ogg"));
}

TEST_F(Screens, SlidersSetTheNearestStepInsideTheirBands) {
  open(text("OPTION"));
  const struct {
    Point at;
    std::array<int, 3> effectVoiceBgm;
  } touches[] = {
      {{260.9f, 200}, {0, 10, 10}}, {{270, 222.3f}, {1, 10, 10}}, {{350, 240}, {1, 10, 10}},
      {{260, 200}, {1, 10, 10}},    {{350, 181}, {1, 10, 10}},    {{439.1f, 183}, {10, 10, 10}},
      {{350, 200}, {5, 10, 10}},    {{403, 137}, {5, 10, 8}},     {{314, 160}, {5, 3, 8}},
  };
  for (const auto& [at, values] : touches) {
    tap(at);
    EXPECT_EQ((std::array{curEffectVal, curVoiceVal, curSoundVal}), values) << at.x << ", " << at.y;
  }
  EXPECT_EQ(lastValue(Kind::volume, "effects"), Event::Value(0.5f));
  // The last touch moved the voice slider to step 3, and the music volume follows that step as 0.3
  // although the music slider stands at 8.
  EXPECT_EQ(lastValue(Kind::volume, "music"), Event::Value(0.3f));
  EXPECT_FLOAT_EQ(find(picture("bt_mss001-hd.png") && tagged(2))->size().width, 198);
}

TEST_F(Screens, VolumesNameAndScoresSurviveARestart) {
  inEarlierLaunch([&] {
    open(text("OPTION"));
    swipe({430, 160}, {314, 160});
    tap({403, 120});
    tap(backArrow);
    tap(text("HALL"));
    // The colon is dropped and ten characters are kept, which gives "A999999 an". A stored record
    // has the form name:score, so a colon inside a name would be ambiguous.
    type("A:999999 and more");
    HighScores::GetHighScores().saveNewRecord(userName, 1234, HighScoreTable::minor);
  });

  launch();
  runUntilSeen(text("NEW GAME"));
  EXPECT_FALSE(sees(textContaining("10 Gold")));
  EXPECT_EQ(curVoiceVal, 3);
  // After a restart the volume comes from the music step, 8 of 10, and not from the voice step.
  EXPECT_EQ(lastValue(Kind::volume, "music"), Event::Value(0.8f));
  EXPECT_EQ(userName, "A999999 an");
  openMenu();
  tap(text("HALL"));
  EXPECT_TRUE(sees(text("1234")));
}

TEST_F(Screens, ResetClearsAllNineTables) {
  open(text("OPTION"));
  HighScores& scores = HighScores::GetHighScores();
  for (int table = 0; table < 9; ++table) scores.saveNewRecord("Al", 5, HighScoreTable{table});
  tap(text("RESET SCORE"));
  EXPECT_THAT(names(Kind::box), ElementsAre("RESET"));
  for (int table = 0; table < 9; ++table) {
    // records() shows the table loaded last, so each table is loaded before its first entry is
    // compared with the blank one.
    scores.loadHighScores(HighScoreTable{table});
    EXPECT_EQ(scores.records().front(), "___:0") << table;
  }
}

TEST_F(Screens, InsideAGameTheScreensAskToBeRemoved) {
  openMenu();
  forgetEvents();
  for (auto screen : {OptionScene::scene, achievement::scene}) {
    // The screen is placed inside the running scene instead of replacing it. Its back arrow then
    // only posts a request, the node stays on stage, and whoever opened it has to remove it, as
    // the test does here.
    Node& child = director().runningScene()->adopt({.z = 99}, screen());
    tap(backArrow);
    ASSERT_TRUE(child.onStage());
    dispatch([&] { child.remove(); });
  }
  EXPECT_THAT(posts(), ElementsAre("saveGameData", "removeOption", "removeAchieve"));
}

TEST_F(Screens, TheHallOfFameShowsTheChosenTableUnderWholeCaptions) {
  open(text("HALL"));
  HighScores::GetHighScores().saveNewRecord("Luna", 777, HighScoreTable::moonStar2);
  EXPECT_THAT(texts(), Contains("___").Times(10));

  // Scrolls the list of tables up by 190 so that the caption wanted below comes into reach.
  drag({100, 25}, {100, 215});
  const Rect caption = find(text("MOONSTAR2"))->boxOnScreen();
  EXPECT_FLOAT_EQ(caption.x, 70);
  tap(caption.centre());
  EXPECT_THAT(texts(), IsSupersetOf({"1. ", "Luna", "777", "10. "}));
  // The one saved record takes the place of one of the ten blank names.
  EXPECT_THAT(texts(), Contains("___").Times(9));
  EXPECT_EQ(find(picture("bt_mss001a-hd.png"))->position(), (Point{0, 0}));

  tap(backArrow);
  EXPECT_TRUE(sees(text("NEW GAME")));
}

TEST_F(Screens, TheWidestRowOfTheHallOfFameFitsItsColumns) {
  openMenu();
  // Ten characters is the longest name that typing allows, and W is a wide letter.
  HighScores::GetHighScores().saveNewRecord("WWWWWWWWWW", 8888888, HighScoreTable::minor);
  tap(text("HALL"));
  const Rect name = find(text("WWWWWWWWWW"))->boxOnScreen();
  const Rect score = find(text("8888888"))->boxOnScreen();
  EXPECT_LE(name.right(), score.x);
  EXPECT_LE(score.right(), 480);

  auto& lastRank = *static_cast<Label*>(find(text("10. ")));
  // Drops the trailing space, so that the box measures only what can be seen. The cast relies on
  // the node found by its text being a Label.
  lastRank.setText("10.");
  EXPECT_LE(lastRank.boxOnScreen().right(), name.x);
}

TEST_F(Screens, DamagedFilesCostNothingButThemselves) {
  inEarlierLaunch([&] {
    launch();
    HighScores::GetHighScores().saveNewRecord("Al", 4321, HighScoreTable::major);
    // Damages one score table and leaves the other file broken off in the middle of a tag, while
    // the major table stays whole.
    writeFileSafely(folders().data("MinorScores"), std::string(333, '\xff'));
    writeFileSafely(folders().data("store.plist"), "<plist><dict><key>");
  });
  launch();
  dismiss();
  openMenu();
  tap(text("HALL"));
  // The hall opens on the minor table, which must now show ten zeros; the major table still has
  // its 4321.
  EXPECT_THAT(texts(), Contains("0").Times(10));
  tap(text("MAJOR"));
  EXPECT_TRUE(sees(text("4321")));
}

TEST_F(Screens, HelpStartsAtItsTopAndScrolls) {
  open(text("HELP"));
  EXPECT_FLOAT_EQ(find(picture("image001.png"))->boxOnScreen().top(), 320);
  drag({300, 50}, {300, 250});
  // The picture starts flush with the top of the 320 high screen and follows the drag one to one:
  // 320 + 200 = 520.
  EXPECT_FLOAT_EQ(find(picture("image001.png"))->boxOnScreen().top(), 520);
  tap(backArrow);
  EXPECT_TRUE(sees(text("NEW GAME")));
}

TEST_F(Screens, AchievementPagesTickWhatIsReached) {
  open(picture("Obj_achievement-hd.png"));
  // The counters are set after the screen has opened, so a page must read them when it is turned
  // to.
  AbloonCounter = 4500;
  AstarCounter = 1999;
  AlongHomerunCounter = 100;
  AmaxDistence3 = 100;
  AconsecutivelyHomerun = 7;

  const struct {
    std::string title;
    std::string count;
    // Left empty for a page on which nothing is reached; such a page must show neither orange text
    // nor a tick.
    Names reached = {};
  } pages[] = {
      {"< GOLD BAT!! >", "current count = 0"},
      {"< BALLOONS >",
       "Current count =4500",
       {"300 n: contact 1 level up", "4500 n: 1 level bonus"}},
      {"< STARS >", "Current count =1999"},
      {"< CARS >", "Current count =0"},
      {"< NICE HOMERUN >", "Current count =0"},
      {"< OUT OF PARK HOMERUN >", "Current count =100", {"100 n:contact 1 level up"}},
      {"< BUNT >", "Current count =0"},
      {"< MAX DISTANCE >", "DISTANCE 3 Current count =100", {"100 n(2000ft ~  ):1 level bonus"}},
      {"< MAX HIGH >", "HIGH 2 Current count =0"},
      {"< BATS >", "Current count=7"},
  };
  // A tick is recognised by the part of the picture it shows, and there must be as many as there
  // are reached lines.
  const NodeQuery tick{"a tick", [](const Node& node) {
                         return node.content().rect == Rect{0, 40, 40, 40};
                       }};
  for (const auto& [title, count, reached] : pages) {
    EXPECT_THAT(texts(), IsSupersetOf({title, count}));
    EXPECT_EQ(textsIn({255, 127, 0}), reached) << title;
    EXPECT_EQ(findAll(tick).size(), reached.size()) << title;
    // It takes two of these drags to bring up the next entry.
    drag({360, 160}, {120, 160});
    drag({360, 160}, {120, 160});
  }
}

TEST_F(Screens, TheHostsAchievementsNeedASignIn) {
  open(picture("Obj_achievement-hd.png"));
  tap(picture("android-icon.png"));
  EXPECT_EQ(lastValue(Kind::box, "INFO"), Event::Value("need google+ sign in"));
  dismiss();
  callFromHost("googleSignOk");
  tap(picture("android-icon.png"));
  tap(backArrow);
  // Only the tap after the sign-in reaches the host; the other call comes with the return to the
  // menu.
  EXPECT_THAT(hostCalls(), ElementsAre("showAchievements", "hideAdmobJNI"));
  EXPECT_TRUE(sees(text("ONLINE")));
}

}  // namespace
