/*
 * Pushes SDL events into the real queue, runs the desktop game frame by frame and checks what
 * reaches a layer that notes its input. The fixture opens a window, starts the game with that
 * layer as its scene, and runs one frame so that the scene is up before a test begins. Events wait
 * in the queue until frame() is called, so a test first sends a group of them and then compares
 * the lines of that one frame. Later tests look at shared game state instead, such as the message
 * boxes and the sign-in flag.
 */
#include "desktop/DesktopGame.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "cli/TemporaryFolder.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "shell/GameApp.h"
#include "shell/HostRequests.h"
#include "shell/Session.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

/// Writes down the input that it gets.
class Witness : public Layer {
 public:
  Witness(Lines& lines, int& updates) : lines_(lines), updates_(updates) {
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    startUpdates();
  }

 private:
  void touchBegan(const Touch& touch) override { note("down", touch); }
  void touchMoved(const Touch& touch) override { note("move", touch); }
  void touchEnded(const Touch& touch) override { note("up", touch); }
  void backKeyPressed() override { lines_.push_back("back"); }
  void update(float) override { ++updates_; }

  // Rounds to whole units, so expectations can be written as plain text such as "down 100 300".
  void note(std::string_view what, const Touch& touch) {
    lines_.push_back(fmt::format("{} {:.0f} {:.0f}", what, touch.at.x, touch.at.y));
  }

  Lines& lines_;
  int& updates_;
};

/// A window of 680 by 320: one pixel to the unit, between two black bars of 100.
struct DesktopGameTest : testing::Test {
  void SetUp() override {
    options.useDefaultFolders();
    ASSERT_EQ(window.open(options), std::nullopt);
    // The scene maker keeps references to the fixture's input and updates, which outlive the game
    // because they are declared before it.
    game.emplace(window, options,
                 std::make_unique<GameApp>([&] { return sceneOf<Witness>(input, updates); }));
    frame();
  }

  /// Runs one frame and returns the input that the game got in it.
  Lines frame() {
    // Taking the lines out also empties the list, so the next frame starts with none.
    game->runFrame();
    return std::exchange(input, {});
  }

  static void send(SDL_Event event) { SDL_PushEvent(&event); }
  static void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    send({.button = {.type = type, .button = which, .x = x, .y = y}});
  }
  static void motion(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
  static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
  }
  static void key(SDL_Keycode code, bool repeat = false) {
    send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
  }
  static void windowEvent(Uint8 what) {
    send({.window = {.type = SDL_WINDOWEVENT, .event = what}});
  }

  Lines input;
  int updates = 0;
  // The order of these members matters: options takes its path from data, and the game is
  // destroyed before the window that it was given.
  TemporaryFolder data;
  DesktopOptions options{.width = 680, .height = 320, .data = data.path()};
  Window window;
  std::optional<DesktopGame> game;
};

TEST_F(DesktopGameTest, AFlickIsOneMoveAndIsReleasedAFrameLater) {
  // Moves with no button down, here and before the second press, give no touch.
  motion(150, 20);
  button(SDL_MOUSEBUTTONDOWN, 200, 20);
  motion(210, 30);
  motion(260, 70);
  button(SDL_MOUSEBUTTONUP, 260, 70);
  motion(300, 90);
  button(SDL_MOUSEBUTTONDOWN, 300, 90);
  // Window y runs down and design y runs up, so the press at 200, 20 becomes 200 - 100 = 100 and
  // 320 - 20 = 300. The two moves merge into the later one, 260, 70, which gives 160, 250.
  EXPECT_THAT(frame(), ElementsAre("down 100 300", "move 160 250"));
  // The release waits for this frame, and the second press stays behind it in order.
  EXPECT_THAT(frame(), ElementsAre("up 160 250", "down 200 230"));
}

TEST_F(DesktopGameTest, OnlyTheLeftButtonTouchesAndOnlyInsideTheDesignArea) {
  button(SDL_MOUSEBUTTONDOWN, 200, 20, SDL_BUTTON_RIGHT);
  // x = 50 lies in the left bar. A press that starts there stays without a touch even when the
  // pointer is then dragged into the design area.
  button(SDL_MOUSEBUTTONDOWN, 50, 20);
  motion(200, 20);
  button(SDL_MOUSEBUTTONUP, 200, 20);
  EXPECT_THAT(frame(), IsEmpty());

  button(SDL_MOUSEBUTTONDOWN, 200, 20);
  // A touch that began inside is followed outside, but clamped to the edges: 900 - 100 = 800
  // becomes 480, and 320 + 40 = 360 becomes 320.
  motion(900, -40);
  EXPECT_THAT(frame(), ElementsAre("down 100 300", "move 480 320"));
}

TEST_F(DesktopGameTest, EachFingerIsATouchOfItsOwn) {
  // SDL gives finger positions as fractions of the window: 0.5 of 680 is 340, less the bar of 100
  // is 240. Finger 8, which does not move, goes down and up within the same frame.
  finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 8, 0.25f, 0.25f);
  finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f);
  finger(SDL_FINGERUP, 8, 0.25f, 0.25f);
  EXPECT_THAT(frame(), ElementsAre("down 240 160", "down 70 240", "move 410 160", "up 70 240"));
}

TEST_F(DesktopGameTest, EscapeIsTheBackKeyWithoutRepeats) {
  key(SDLK_ESCAPE);
  key(SDLK_ESCAPE, /*repeat=*/true);
  EXPECT_THAT(frame(), ElementsAre("back"));
}

TEST_F(DesktopGameTest, TypingReachesTheEditBox) {
  std::string committed;
  director()
      .runningScene()
      ->add<EditBox>({}, EditBoxSettings{.size = {100, 20},
                                         .background = "tu-hd.png",
                                         .mostCharacters = 10,
                                         .onReturn = [&](auto& text) { committed = text; }})
      .focus();
  frame();
  EXPECT_TRUE(SDL_IsTextInputActive());
  SDL_Event typed{.type = SDL_TEXTINPUT};
  // The event holds a fixed array, so the text is copied in with its size as the bound.
  SDL_strlcpy(typed.text.text, "Anna", sizeof typed.text.text);
  send(typed);
  key(SDLK_BACKSPACE);
  key(SDLK_RETURN);
  frame();
  EXPECT_EQ(committed, "Ann");
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(DesktopGameTest, MinimisingStopsTheFramesAndLosingFocusDoesNot) {
  const auto updatesAfter = [&](Uint8 event) {
    windowEvent(event);
    // The event is still in the queue here, so the count covers just the frame that handles it.
    updates = 0;
    frame();
    return updates;
  };
  EXPECT_EQ(updatesAfter(SDL_WINDOWEVENT_FOCUS_LOST), 1);
  EXPECT_EQ(updatesAfter(SDL_WINDOWEVENT_MINIMIZED), 0);
  EXPECT_EQ(updatesAfter(SDL_WINDOWEVENT_RESTORED), 1);

  EXPECT_FALSE(game->finished());
  // Queued before run(), which would otherwise have no reason to return.
  send({.type = SDL_QUIT});
  game->run();
}

TEST_F(DesktopGameTest, ARequestForAnOnlineServiceIsAnsweredInTheNextFrame) {
  // These two calls go unanswered: no box appears even after a frame.
  showAdmobJNI();
  host().call("updateTopMinorScoreLeaderboard", 100);
  frame();
  EXPECT_FALSE(messageBoxes().showing());

  for (const auto request : {hostMethod::showLeaderboards, hostMethod::showAchievements}) {
    host().call(request);
    EXPECT_FALSE(messageBoxes().showing());
    frame();
    EXPECT_TRUE(messageBoxes().showing());
    // Closes the box, so that the next request starts without one and its own box can be told
    // apart.
    director().dispatch([] { messageBoxes().dismiss(); });
  }
}

TEST_F(DesktopGameTest, WithoutAMeetingPlaceSigningInFailsAndSaysHowToPlayOnline) {
  // Starts as true, so that the failed sign-in has something to clear.
  googleSignInfo = true;
  host().call(hostMethod::gameServicesSignIn);
  frame();
  EXPECT_FALSE(googleSignInfo);
  EXPECT_TRUE(messageBoxes().showing());
}

/// It calls the discard port, where no game answers.
struct OnlineDesktopGameTest : DesktopGameTest {
  // Set in the constructor because SetUp() passes the options on when it creates the game.
  OnlineDesktopGameTest() { options.meetingPlace = {Endpoint::Role::join, "127.0.0.1", 9}; }
};

TEST_F(OnlineDesktopGameTest, IsSignedInFromTheStartAndEscapeCancelsASearchUnheard) {
  EXPECT_TRUE(googleSignInfo);
  const Subscription cancellations =
      notifications().subscribe(notice::cancleMulti, [&] { input.push_back("cancelled"); });
  host().call(hostMethod::quickMulti);
  EXPECT_THAT(frame(), IsEmpty());

  // The search takes this Escape, so the layer sees no "back"; the second one, with no search
  // left, gets through.
  key(SDLK_ESCAPE);
  EXPECT_THAT(frame(), ElementsAre("cancelled"));
  EXPECT_FALSE(messageBoxes().showing());
  key(SDLK_ESCAPE);
  EXPECT_THAT(frame(), ElementsAre("back"));
}

}  // namespace
