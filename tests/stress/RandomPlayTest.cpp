/*
 * Plays one mode at random for a given number of frames, once for each mix of mode, window and
 * level range. A visit goes through the menu, plants progress, enters the mode and then calls and
 * bats pitches. Meanwhile the pilot calls `glance` between its steps, and there the recorded
 * events reach the opponent, the tally and the checks, and the meddler may cut in. Pilot,
 * opponent, meddler and batting draw from the same dice, so one extra draw anywhere changes the
 * rest of the run.
 */
#include <fmt/core.h>

#include <map>

#include "engine/scene/Director.h"
#include "engine/scene/Handle.h"
#include "hud/GameNotices.h"
#include "hud/ResultScreen.h"
#include "shell/Achievements.h"
#include "shell/HostRequests.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "stress/Meddler.h"
#include "stress/Opponent.h"
#include "support/MenuTouches.h"

using namespace engine;
using namespace testing;

namespace {

struct Mode {
  std::string_view name;
  int number;
  std::vector<int> goldSlots = {};
};

// A match goes by the menu's number, so wherever `gamemode` is compared with the mode's number,
// events under the menu's own value count for it as well.
constexpr int match = mode::menu;

const Mode modes[]{
    {"Minor", mode::minor, {goldSlot::minorFirst, goldSlot::minorSecond}},
    {"Major", mode::major, {goldSlot::major}},
    {"MoonStar", mode::moonStar, {goldSlot::moonStar}},
    {"MoonStar2", mode::moonStar2, {goldSlot::moonStar2}},
    {"Bunt", mode::bunt, {goldSlot::bunt}},
    {"Total", mode::total, {goldSlot::total}},
    {"Faster", mode::faster, {goldSlot::faster}},
    {"Giant", mode::giant, {goldSlot::giant}},
    {"Cutter", mode::cutter, {goldSlot::cutter}},
    {"Training", mode::training},
    {"Match", match},
};

struct Window {
  int width;
  int height;
  int designHeight;
};

constexpr Window windows[]{{1280, 720, 270}, {800, 480, 288}, {960, 640, 320}};

struct Setting {
  const Mode* mode;
  Window window;
  bool topLevels;
  int seed;
};

std::vector<Setting> allSettings() {
  std::vector<Setting> all;
  for (const Mode& mode : modes) {
    for (const Window& window : windows) {
      for (const bool topLevels : {false, true}) {
        // The seed is the place in the list times 1000: Minor in the first window gets 0 and 1000,
        // the last Match setting 65000. A mode inserted in the middle shifts the seeds of those
        // after it.
        all.push_back({&mode, window, topLevels, static_cast<int>(all.size()) * 1000});
      }
    }
  }
  return all;
}

std::string nameOf(const TestParamInfo<Setting>& test) {
  const Setting& setting = test.param;
  return fmt::format("{}{}Height{}", setting.mode->name, setting.topLevels ? "Top" : "Low",
                     setting.window.designHeight);
}

// GoogleTest picks this up to print the parameter of a failed test, which then shows the seed
// instead of raw bytes.
void PrintTo(const Setting& setting, std::ostream* out) { *out << "seed " << setting.seed; }

/// Visits one mode again and again. The batter plays, well or badly; the meddler interrupts at any
/// moment; and the pilot must then get to the next pitch, and in the end to a menu that works.
class RandomPlay : public PlayTest, public WithParamInterface<Setting> {
 protected:
  void playFor(int frameCount) {
    settings.width = GetParam().window.width;
    settings.height = GetParam().window.height;
    settings.clock = dice_.seed();
    launch();
    runUntil([this] { return pilot_.inMenu(); });
    pilot_.onGlance = [this] { glance(); };

    // This is a frame number of the harness, so the launch counts towards it. A visit under way
    // checks it only between pitches, so a run may go somewhat beyond it.
    lastFrame_ = frameCount;
    while (harness().frame() < lastFrame_ && !HasFailure()) visit();
    returnToMenu();
    report();
  }

  /// How often something happened in the mode: a notification, a sound, or one of the words below.
  std::map<std::string, int> tally;
  /// Until this frame the game is drawn now and then, which takes far longer than playing it.
  int drawUntil = 0;

 private:
  const Mode& mode() const { return *GetParam().mode; }

  void visit() {
    if (dice_.percent(40)) meddler_.meddle();
    returnToMenu();
    if (HasFailure()) return;
    drawProgress();
    enterMode();

    // Both are percentages that hold for the whole visit. With a form of 80, four in five strokes
    // are meant to hit. With an unrest of 30, 30% of the pitches allow one or two interruptions,
    // and 15% are left to the meddler instead of the batter.
    const int form = dice_.oneOf({20, 50, 50, 80, 95});
    const int unrest = dice_.oneOf({0, 10, 30, 80});
    for (int pitches = dice_.oneOf({2, 15, 40}); pitches > 0; --pitches) {
      if (harness().frame() >= lastFrame_ || !pilot_.callNextPitch()) break;
      ++tally["pitch"];
      interruptionsLeft_ = dice_.percent(unrest) ? dice_.between(1, 2) : 0;
      if (dice_.percent(unrest / 2)) {
        frames(dice_.between(0, dice_.oneOf({60, 160})));
        meddler_.meddle();
      } else {
        bat(dice_.percent(form));
      }
    }
    frames(dice_.between(0, 300));
  }

  void returnToMenu() {
    // Otherwise `glance` would let the meddler loose while the pilot is on its way out. A result
    // screen first noticed on that way can still grant new interruptions.
    interruptionsLeft_ = 0;
    pilot_.returnToMenu();
    EXPECT_FALSE(director().paused()) << "The menu is frozen.";
    EXPECT_EQ(director().timeScale(), 1);
  }

  /// A batter who is close to level-ups, milestones and the last gold-bat piece.
  void drawProgress() {
    for (int* level : {&currentPowerLevel, &currentContactLevel, &currentEyeLevel}) {
      *level = GetParam().topLevels ? dice_.oneOf({90, 97, 98, 99, 99}) : dice_.between(1, 15);
      if (dice_.percent(20)) *level = dice_.between(1, maxLevel);
    }
    experienceMax = dice_.oneOf({100, 100, 1000, 18004});
    // With a maximum of 1000 and a draw of 5 this gives 995; a draw of 0 starts with the bar
    // already full.
    experience = experienceMax - dice_.oneOf({0, 1, 5, 100});
    homerunLevel = dice_.oneOf({1, 1, 9, lastStep});
    homerunLevelMajor = dice_.oneOf({1, lastStep});
    for (const AchievementTier& tier : achievementTiers()) {
      // A tier without a counter has nothing to set. For a threshold of 100 the counter would land
      // between 96 and 99.
      if (!tier.counter || !dice_.percent(30)) continue;
      *const_cast<int*>(tier.counter) = tier.threshold - dice_.between(1, 4);
    }
    goldBatt = dice_.percent(60) ? goldBatMarkers : decltype(goldBatt){};
    // After a full set, this leaves exactly one piece missing, and one that this mode can give.
    // After an empty set it changes nothing.
    if (dice_.percent(80) && !mode().goldSlots.empty()) goldBatt[dice_.oneOf(mode().goldSlots)] = 0;
    // Derived last, so that the flag agrees with the slots as they now stand.
    goldGetCompleteFlag = goldBatPiecesHeld() == goldBatSlots;
  }

  void enterMode() {
    tell("entering");
    ++tally["visit"];
    if (mode().number == mode::training && dice_.percent(20)) {
      menuTouches::turnToPage(*this, 0);
      firstRunFlag = true;
      tap(text("NEW GAME"));
      seconds(0.2f);
    } else if (mode().number != match) {
      menuTouches::startMode(*this, mode().number);
    } else {
      callFromHost("googleSignOk");
      menuTouches::turnToPage(*this, 1);
      tap(picture("bt_gmc1-hd.png"));
      // The pilot is not steering here, so `glance` has to be called by hand. Without it the
      // opponent would hear no host call and never send its side of the handshake.
      const auto hasStarted = [this] {
        glance();
        return !pilot_.inMenu();
      };
      runUntil(hasStarted, 30);
    }
  }

  void bat(bool inEarnest) {
    // A race can end between the call and the throw.
    for (int wait = 0; wait < 200 && !batter_.ball(); ++wait) frames(1);
    if (!batter_.ball()) return;
    if (!inEarnest) {
      if (dice_.percent(50)) batter_.swingAndMiss();
      return;
    }

    const float degrees = dice_.percent(70) ? dice_.within(15, 55) : dice_.within(-30, 89);
    const bool gently = dice_.percent(mode().number == mode::bunt ? 70 : 15);
    tell("swing");
    batter_.swing({degrees, gently ? dice_.within(30, 70) : dice_.within(120, 260)});
    if (dice_.percent(15)) layGoldInTheWay();
  }

  /// Chance alone would hardly ever hit a piece.
  void layGoldInTheWay() {
    frames(dice_.between(0, 60));
    const auto ball = batter_.ball();
    const std::vector<Node*> pieces = findAll(picture("goldbat-hd.png"));
    if (ball && !pieces.empty()) pieces.front()->setPosition(*ball);
  }

  void glance() {
    // Must be read before the events are forgotten below.
    const bool eventful = !events(Kind::post).empty();
    for (const RecordedEvent& event : harness().events()) {
      if (event.kind == Kind::host) opponent_.hear(event);
      if (event.kind == Kind::post) tell(event.name, event.frame);
      if (gamemode == mode().number) ++tally[event.name];
      expectOneBallAtATime(event);
    }
    // Forgotten before the opponent speaks, so that whatever its message or the meddler sets off
    // is kept for the next glance.
    forgetEvents();
    opponent_.speak();
    noticeResultScreen();
    if (harness().frame() < drawUntil && dice_.percent(10)) harness().draw();

    if (interruptionsLeft_ > 0 && dice_.percent(eventful ? 35 : 5)) {
      --interruptionsLeft_;
      meddler_.meddle();
    }
  }

  // A start sound marks the ball as on the field, and either of the two events below clears the
  // mark. Two start sounds with no such event between them fail the test, as the second finds the
  // mark already set.
  void expectOneBallAtATime(const RecordedEvent& event) {
    if (event.name == notice::clearBack || event.name == hostMethod::loadingstop)
      ballOnField_ = false;
    if (event.kind != Kind::effect || event.name != "ballStartSound.ogg") return;
    EXPECT_FALSE(std::exchange(ballOnField_, true)) << "A second ball in frame " << event.frame;
  }

  void noticeResultScreen() {
    // While the handle still holds a screen, later glances skip the search, so a screen is tallied
    // once.
    if (resultScreen_) return;
    for (const auto& child : director().runningScene()->children().front()->children()) {
      if (!dynamic_cast<ResultScreen*>(child.get())) continue;
      resultScreen_ = *child;
      if (gamemode == mode().number) ++tally["result"];
      interruptionsLeft_ = dice_.between(0, 3);
    }
  }

  void tell(std::string_view happening) { tell(happening, harness().frame()); }
  void tell(std::string_view happening, std::int64_t frame) {
    constexpr std::size_t remembered = 60;
    // Sorted by frame, since `glance` reports posts only after the frame they came in. Beyond 60
    // entries the earliest one goes.
    story_.emplace(frame, happening);
    if (story_.size() > remembered) story_.erase(story_.begin());
  }

  void report() {
    std::string line = fmt::format("{} frames:", harness().frame());
    for (const auto& [what, key] : landmarks) line += fmt::format(" {} {},", tally[key], what);
    line.back() = '.';
    std::puts(line.c_str());
    if (!HasFailure()) return;
    if (const auto ball = batter_.ball()) fmt::print("The ball is at {}, {}.\n", ball->x, ball->y);
    for (const auto& [frame, happening] : story_) fmt::print("{:8} {}\n", frame, happening);
  }

  // The word to print, then the key in `tally`, which is either an event's name or a word counted
  // here.
  static constexpr std::pair<const char*, const char*> landmarks[]{
      {"visits", "visit"},        {"pitches", "pitch"},
      {"results", "result"},      {"level choices", "D4.ogg"},
      {"pauses", "goPause"},      {"retries", "gameViewInit"},
      {"gold pieces", "goldEat"}, {"gold bats", "goldOkComplete"},
      {"rematches", "viewinit"}};

  Dice dice_{GetParam().seed};
  Batter batter_{*this};
  Pilot pilot_{*this, batter_, dice_};
  Opponent opponent_{*this, dice_};
  Meddler meddler_{*this, pilot_, dice_, [this](std::string_view prank) { tell(prank); }};

  std::int64_t lastFrame_ = 0;
  int interruptionsLeft_ = 0;
  bool ballOnField_ = false;
  Handle<> resultScreen_;
  std::multimap<std::int64_t, std::string> story_;
};

TEST_P(RandomPlay, FindsNoFaultAndNoDeadEnd) { playFor(4000); }

// The 66 settings together come to five million frames.
TEST_P(RandomPlay, LONG_FindsNoFaultAndNoDeadEnd) {
  drawUntil = 5000;
  playFor(76000);

  // A run that never got anywhere would prove nothing.
  const int number = GetParam().mode->number;
  EXPECT_GE(tally["pitch"], 50);
  EXPECT_GE(tally["goPause"], 1);
  // Training is excused from showing a result screen, but not from the pitches and the pause.
  if (number == mode::training) return;
  EXPECT_GE(tally["result"], 1);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, ValuesIn(allSettings()), nameOf);

}  // namespace
