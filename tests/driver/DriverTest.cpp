/*
 * Tests the command driver in two ways: as a real program fed through standard input, and inside
 * the test process on the harness of a play test. Each command line gets one JSON reply, which
 * carries the events that happened since the reply before it. The in-process tests open a game
 * first, then mix commands with direct looks at the game's global values.
 */
#include "tools/driver/Driver.h"

#include <sstream>

#include "engine/gfx/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MessageBoxes.h"
#include "shell/Progress.h"
#include "support/ChildProcess.h"
#include "support/PlayTest.h"

using namespace engine;

namespace {

/// Runs the real program and returns its replies.
std::vector<Json> drive(std::vector<std::string> options, std::string_view commands) {
  options.insert(options.begin(), DRIVER_PROGRAM);
  const ProgramResult result = runProgram(options, commands);
  EXPECT_EQ(result.status, 0) << result.errors;
  std::vector<Json> replies;
  std::istringstream lines(result.output);
  // Parses line by line, so any output that is not JSON fails the test here.
  for (std::string line; std::getline(lines, line);) replies.push_back(Json::parse(line));
  return replies;
}

TEST(DriverProgram, AnswersEveryLineAndPutsTheStartUpInTheFirstReply) {
  // Five lines, five replies: the blank one is answered with an error, and the last needs no line
  // break. Frames add up across commands, 2 + 3 = 5, and nothing is drawn once the game is in the
  // background.
  const auto replies = drive({"--size", "1280x800"}, "frames 2\n\nbackground\nframes 3\ntree");
  ASSERT_EQ(replies.size(), 5u);
  EXPECT_EQ(replies[0]["events"], Json::parse(R"([
      {"frame": 0, "kind": "host", "name": "hideAdmobJNI", "value": null},
      {"frame": 0, "kind": "volume", "name": "effects", "value": 0.5},
      {"frame": 0, "kind": "volume", "name": "music", "value": 0.5}])"));
  EXPECT_EQ(replies[0]["drawCalls"], 1);
  EXPECT_EQ(replies[1]["ok"], false);
  EXPECT_EQ(replies[3], Json::parse(R"({"ok": true, "frame": 5, "events": [], "drawCalls": 0})"));
  EXPECT_EQ(replies[4]["window"], Json::parse("[480, 288]"));
}

TEST(DriverProgram, TakesPicturesAlsoWhenItDrawsNoFrames) {
  const TemporaryFolder folder;
  const std::string file = folder.path() / "a shot.png";
  // The outer spaces around the path are dropped while the one inside "a shot.png" is kept.
  const auto replies = drive({"--no-draw"}, "frames 1\nshot  " + file + " \n");
  EXPECT_EQ(replies.at(0)["drawCalls"], 0);
  EXPECT_EQ(Image::measurePng(file), (Size{960, 640}));
}

TEST(DriverProgram, SaysWhenThereIsNoRoomForAPicture) {
  // Through a link of our own, so that nothing can happen to the device itself.
  const TemporaryFolder folder;
  const std::string file = folder.path() / "shot.png";
  // Writing to this device fails as if the disk were full.
  std::filesystem::create_symlink("/dev/full", file);
  EXPECT_EQ(drive({"--no-draw"}, "shot " + file + "\n").at(0)["ok"], false);
}

TEST(DriverProgram, KeepsProgressOnlyInAFolderThatItIsGiven) {
  const TemporaryFolder data;
  // Tells a first run by a "saveGameData" somewhere in the reply to its first 200 frames. The
  // options are taken by value, so adding to them leaves the caller's list alone.
  const auto isFirstRun = [](std::vector<std::string> options) {
    options.push_back("--no-draw");
    return drive(options, "frames 200\n").at(0).dump().find("saveGameData") != std::string::npos;
  };
  EXPECT_TRUE(isFirstRun({"--data", data.path()}));
  EXPECT_FALSE(isFirstRun({"--data", data.path()}));
  // Two runs without a folder both count as first runs, so neither left progress behind for the
  // other.
  EXPECT_TRUE(isFirstRun({}));
  EXPECT_TRUE(isFirstRun({}));
}

TEST(DriverProgram, RefusesABadOption) {
  const ProgramResult result = runProgram({DRIVER_PROGRAM, "--clock", "noon"});
  EXPECT_NE(result.status, 0);
  EXPECT_EQ(result.errors, "bramblewicks-drive: 'noon' is not a valid SECONDS for --clock\n");
}

struct DriverTest : PlayTest {
  // Builds a new Driver for each line, so whatever has to last between lines, such as a touch held
  // down, must live outside it.
  Json ask(std::string_view line) { return Json::parse(Driver(harness(), false).answer(line)); }

  /// The reply to the release.
  Json click(const NodeQuery& query) {
    const Node* node = find(query);
    // A missing node gives a plain string instead of a reply, which names the query in the failure
    // message.
    if (!node) return "nothing with " + query.description;
    const Point at = node->boxOnScreen().centre();
    const std::string place = std::to_string(at.x) + " " + std::to_string(at.y);
    ask("down " + place);
    ask("move " + place);
    return ask("up " + place);
  }
};

TEST_F(DriverTest, TheClockSeedsTheGameAndAdvancesWithTheFrames) {
  settings.clock = 1000;
  openMenu();
  // Has to be the first number drawn after the menu has seeded the generator; any draw before it
  // would shift the sequence. The seed is 1000 + 3 = 1003.
  const long drawn = lrand48();
  srand48(1003);  // The menu seeds the generator as it appears, after three seconds of splash.
  EXPECT_EQ(drawn, lrand48());
}

TEST_F(DriverTest, ABadCommandChangesNothing) {
  openMenu();
  // The comma runs "frames 0" first, which hands over the events still waiting from the menu.
  // Without it they would turn up in this tree or in the first bad reply, and the comparisons
  // below would fail.
  const Json before = (ask("frames 0"), ask("tree"));
  // Covers missing, surplus, negative, fractional and non-finite arguments, unknown names, and a
  // number above the int limit of 2147483647. "type Ann" is well formed but fails because no edit
  // box has the focus.
  for (const char* line : {"dance",
                           "frames",
                           "frames -1",
                           "frames 1.5",
                           "frames 1 2",
                           "down 1",
                           "down nan 1",
                           "up 1 2 3",
                           "back now",
                           "type Ann",
                           "host",
                           "host nobody",
                           "host googleSignOk 1",
                           "get",
                           "get userName",
                           "get goldBatt10",
                           "set experience",
                           "set experience 3000000000",
                           "set nothing 1",
                           "mark experience",
                           "shot",
                           "shot /no/such/folder.png"}) {
    const Json reply = ask(line);
    EXPECT_EQ(reply["ok"], false) << line;
    EXPECT_TRUE(reply["error"].is_string()) << line;
    EXPECT_EQ(reply["events"], Json::array()) << line;
  }
  EXPECT_EQ(ask("tree"), before);
  EXPECT_EQ(experience, 0);
}

TEST_F(DriverTest, ReadsAndWritesNumbersByName) {
  openMenu();
  EXPECT_EQ(ask("get gamemode")["value"], -1);
  EXPECT_EQ(ask("set homerunLevel 12")["events"], Json::array());
  EXPECT_EQ(homerunLevel, 12);
  // Unlike "set", "mark" takes no number: it stores the marker value that the game itself tests
  // for.
  ask("mark goldBatt9");
  ask("mark giantScoreLock");
  EXPECT_TRUE(hasGoldBatPiece(9));
  EXPECT_EQ(ask("get giantScoreLock")["value"], giantScoreMarker);
}

TEST_F(DriverTest, DescribesEachNode) {
  launch();
  // Hidden itself, with a visible child: the child must be reported as not visible.
  Node& hidden = director().runningScene()->add<Node>({.at = {10, 20}, .z = 9, .visible = false});
  hidden.add<Sprite>({.at = {1, 2}, .scale = {0.5f, 0.7f}, .z = 3, .tag = 0, .color = {1, 2, 3}},
                     "icon.png", Rect{4, 5, 8, 0});
  const Json nodes = ask("tree")["nodes"];
  EXPECT_EQ(nodes[0]["class"], "Scene");
  EXPECT_EQ(nodes[0]["tag"], nullptr);
  EXPECT_EQ(nodes[1]["class"], "LodingLayer");
  // x and y are relative to the parent, the box is on screen: the centre is 10 + 1 = 11, 20 + 2 =
  // 22, and half of 8 * 0.5 is 2, hence 9 to 13. The height of 0 makes both y values 22. Since
  // 0.7f widened to double is not 0.7, the reply must use the short decimal form.
  EXPECT_EQ(nodes.back(), Json::parse(R"({
      "class": "Sprite", "tag": 0, "z": 3, "x": 1, "y": 2, "scaleX": 0.5, "scaleY": 0.7,
      "rotation": 0, "color": [1, 2, 3], "opacity": 255, "visible": false, "box": [9, 22, 13, 22],
      "picture": "icon.png", "rect": [4, 5, 8, 0], "text": null})"));
}

TEST_F(DriverTest, TypesIntoTheEditBoxOfTheSceneThatATouchHasJustOpened) {
  openMenu();
  click(text("FAME"));
  // No frame runs between the click and the typing. The colon is dropped and the rest is cut to
  // ten characters, counted as letters and not as bytes: "Zoë of the" has eleven bytes. The return
  // at the end commits it.
  EXPECT_EQ(ask("type Zoë: of the Bay\r")["ok"], true);
  EXPECT_EQ(userName, "Zoë of the");
}

TEST_F(DriverTest, ReportsBoxesAndHostCalls) {
  openMenu();
  turnToPage(1);
  const Json box = click(picture("bt_gmc1-hd.png"))["events"].at(0);
  EXPECT_EQ(box["kind"], "box");
  EXPECT_EQ(box["name"], "error");
  EXPECT_EQ(box["value"], "need google Sign In");
  ask("dismiss");
  EXPECT_FALSE(messageBoxes().showing());

  EXPECT_EQ(ask("host googleSignOk")["events"].at(0)["name"], "signOk");
  const Json banner = click(picture("Obj_achievement-hd.png"))["events"].at(0);
  EXPECT_EQ(banner["name"], "setAlignJNI");
  // Compared as text, because a JSON 1 would also equal 1.0.
  EXPECT_EQ(banner["value"].dump(), "1");
}

TEST_F(DriverTest, EveryCommandFailsOnceTheGameHasEnded) {
  openMenu();
  ask("back");
  // Gives the question that the back key brings up time to appear before it is clicked.
  ask("frames 30");
  const Json last = click(picture("yes01-hd.png"));
  // The click that ends the game still gets a good reply, with the exit as its last event.
  EXPECT_EQ(last["ok"], true);
  EXPECT_EQ(last["events"].back()["kind"], "exit");
  EXPECT_EQ(ask("get gamemode")["ok"], false);
}

}  // namespace
