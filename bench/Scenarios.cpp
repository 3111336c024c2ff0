/*
 * Builds the list of playable benchmark runs and the scripts behind them. A script walks a
 * MeasuredGame from its launch to the moment of interest, forgets the figures gathered on the way,
 * plays on and returns the readings. What is forgotten, and when, decides what a scenario
 * measures, so the order of those calls matters. Nothing is played while the list is built: a game
 * comes into being only when a scenario's `play` is called, and the peak memory is added to its
 * readings at the end.
 */
#include "bench/Scenarios.h"

#include <ranges>

#include "bench/MeasuredGame.h"
#include "bench/Memory.h"
#include "match/MatchState.h"
#include "match/MultiGameView.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "support/Batter.h"

namespace {

// `pitches` bounds the hits in one batting scenario; `games` is the number of visits made after
// the warm-up round in enterAndLeave.
struct Lengths {
  int pitches;
  int games;
};

constexpr Lengths fullLengths{.pitches = 3, .games = 200};
constexpr Lengths briefLengths{.pitches = 1, .games = 2};

constexpr int firstLevel = 0;

struct Mode {
  const char* name;
  int number;
  int level;
};

constexpr Mode modes[]{
    {"minor", mode::minor, firstLevel},      {"major", mode::major, maxLevel},
    {"moon-star", mode::moonStar, maxLevel}, {"moon-star2", mode::moonStar2, maxLevel},
    {"bunt", mode::bunt, maxLevel / 2},      {"total", mode::total, maxLevel / 2},
    {"faster", mode::faster, maxLevel / 2},  {"giant", mode::giant, maxLevel / 2},
    {"cutter", mode::cutter, maxLevel / 2},
};

void enter(MeasuredGame& game, const Mode& chosen) {
  currentPowerLevel = currentContactLevel = currentEyeLevel = chosen.level;
  game.startMode(chosen.number);
  const NodeQuery introButton = textContaining("PLAY MOON-STAR");
  // The button is tapped only where it is on screen, so the same steps serve the modes that start
  // without it.
  if (game.sees(introButton)) game.tap(introButton);
}

void enterTraining(MeasuredGame& game) {
  game.startMode(mode::training);
  game.frames(1);
  game.tap(text("PLAY"));
  game.seconds(1);
}

/// Against an opponent who leads the handshake and then never hits.
void enterMatch(MeasuredGame& game) {
  game.countInNextFrame([&] { game.callFromHost("startGame"); });
  // A number one above our own keeps the two sides from drawing equal, and it comes before
  // "begin", while the loop below waits until the view takes touches.
  game.callFromHost("randomNumber", ourRandom + 1);
  game.callFromHost("begin");
  game.runUntil([&] { return game.find<MultiGameView>()->touchEnabled(); });
}

// Must end in the menu, because the next visit in enterAndLeave starts from there. A frame runs
// after the first two taps so that the next button can appear before it is looked for.
void leave(MeasuredGame& game) {
  game.tap(picture("ii-hd.png"));
  game.frames(1);
  game.tap(text("MAIN MENU"));
  game.frames(1);
  game.tap(picture("yes01-hd.png"));
  game.runUntilSeen(ofClass("MenuLayer"));
}

/// Skips the still of the splash picture, and leaves the menu on screen for a moment.
void reachMenu(MeasuredGame& game) {
  game.frames(1);
  game.hurry([&] { game.seconds(1.9f); });
  game.forgetBuilding();
  game.openMenu();
  game.seconds(0.5f);
}

// Has no readings of its own to give; only the peak memory is added to them in `add`.
Readings firstFrame(MeasuredGame& game) {
  game.frames(1);
  return {};
}

Readings browseMenu(MeasuredGame& game) {
  reachMenu(game);
  // Only the frames are forgotten here. reachMenu cleared the slowest building before it opened
  // the menu, and openScreens, unlike this, clears it once more afterwards.
  game.forgetFrames();
  for (const int page : {0, 1, 2, 3}) {
    game.turnToPage(page);
    game.seconds(1);
  }
  return game.readings();
}

Readings openScreens(MeasuredGame& game) {
  reachMenu(game);
  game.forgetBuilding();
  game.forgetFrames();
  for (const NodeQuery& button :
       {text("OPTION"), text("HELP"), text("HALL"), picture("Obj_achievement-hd.png")}) {
    game.tap(button);
    game.seconds(1);
    game.tap(picture("back-hd.png"));
    game.runUntilSeen(ofClass("MenuLayer"));
    // Draws a frame of the menu before the next button is tapped.
    game.frames(1);
  }
  return game.readings();
}

/// From the launch, by `enterGame`, through some hits.
Readings bat(MeasuredGame& game, const std::function<void(MeasuredGame&)>& enterGame, int pitches) {
  reachMenu(game);
  game.forgetBuilding();
  enterGame(game);
  // Comes after enterGame, so the frames on the way into the game are left out, while
  // forgetBuilding ran before it and so lets the building of the game's scene count.
  game.forgetFrames();
  Batter batter(game);
  // Stops early once a hit fails, so the readings may cover fewer than `pitches` hits.
  for (int pitch = 0; pitch < pitches && batter.hit(); ++pitch) continue;
  return game.readings();
}

/// A few home runs fill a beginner's experience bar, which sets off the fireworks.
Readings watchResult(MeasuredGame& game) {
  reachMenu(game);
  game.forgetBuilding();
  enter(game, modes[0]);
  Batter batter(game);
  // Hits and leaves without drawing, as only the result screen is of interest; leave() is repeated
  // until it returns false.
  game.hurry([&] {
    for (int hit = 0; hit < 8; ++hit) batter.hit();
    while (batter.leave()) continue;
  });
  game.runUntilSeen(text("-RESULT-"));
  game.forgetFrames();
  game.runUntilSeen(text("EXP FULL!"), 60);
  game.seconds(2);
  return game.readings();
}

/// The first round of the modes fills what stays loaded for good, so growth counts from its end.
/// Both readings are taken in the menu, after the same mode.
Readings enterAndLeave(MeasuredGame& game, int games) {
  // One visit enters a mode, draws a single frame so that whatever loads at the first drawing is
  // loaded, plays one pitch unseen and goes back to the menu. Forgetting the events and frames at
  // the end keeps the harness's own records from piling up and passing for growth of the game.
  const auto visit = [&](const Mode& chosen) {
    game.hurry([&] { enter(game, chosen); });
    game.frames(1);
    Batter batter(game);
    game.hurry([&] {
      batter.pitch();
      batter.swing();
      game.seconds(2);
    });
    leave(game);
    game.frames(10);
    game.forgetEvents();
    game.forgetFrames();
  };
  reachMenu(game);
  // Going backwards, the warm-up ends with modes[0], and so does the countdown below. With 200
  // games and nine modes it starts at 199 % 9 = 1, "major", and its last step is 0, "minor". Two
  // games visit just those two.
  for (const Mode& chosen : std::views::reverse(modes)) visit(chosen);
  const double before = residentMemory();
  for (int left = games - 1; left >= 0; --left) visit(modes[left % std::size(modes)]);
  return {{figure::growth.name, residentMemory() - before}};
}

}  // namespace

std::vector<Scenario> scenarios(bool brief) {
  const Lengths lengths = brief ? briefLengths : fullLengths;
  std::vector<Scenario> all;
  // Everything is captured by value, because the closure is called after this function has
  // returned. The peak is read last, while the game still exists, and covers the whole life of the
  // process.
  const auto add = [&](std::string name, auto play, auto... arguments) {
    all.push_back({std::move(name), [=] {
                     MeasuredGame game;
                     Readings readings = play(game, arguments...);
                     readings[figure::peak.name] = peakMemory();
                     return readings;
                   }});
  };
  add(launchScenario, firstFrame);
  add("menu", browseMenu);
  add("screens", openScreens);
  for (const Mode& chosen : modes) {
    add(
        chosen.name, bat, [chosen](MeasuredGame& game) { enter(game, chosen); }, lengths.pitches);
  }
  add("training", bat, enterTraining, lengths.pitches);
  add("match", bat, enterMatch, lengths.pitches);
  add("result", watchResult);
  // The name follows the length: "200-games", or "2-games" when brief.
  add(std::to_string(lengths.games) + "-games", enterAndLeave, lengths.games);
  return all;
}
