/*
 * Plays from an empty data folder until the modes are unlocked one after another and a race is
 * won. Each sitting() is a separate launch, so only what the game has saved leads on to the next.
 * Within it, the Pilot calls pitches and handles menus, the Batter swings, and the Opponent plays
 * the other side of a match through relayMatch(). Goals are given as Conditions, which are asked
 * again at every pitch.
 */
#include <fmt/core.h>

#include "added/AddedState.h"
#include "classic/ClassicState.h"
#include "shell/HighScores.h"
#include "shell/ModeLocks.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "stress/Opponent.h"
#include "stress/Pilot.h"
#include "support/MenuTouches.h"

using namespace engine;
using namespace testing;

namespace {

using Condition = std::function<bool()>;

constexpr int mostGamesForAGoal = 60;

constexpr Stroke fullSwing{.degrees = 35, .length = 220};
constexpr Stroke bunt{.degrees = 20, .length = 50};

/// A player's whole way through the game. It reads the progress, as a player reads the screen, but
/// changes it only by playing.
class Career : public PlayTest {
 protected:
  Career() {
    settings.width = 1280;
    settings.height = 720;
    pilot_.levelChoices = {"Power Up"};
    pilot_.afterGame = {"MAIN MENU", "NO"};
    // Keeps the opponent answering while the pilot plays.
    pilot_.onGlance = [this] { relayMatch(); };
  }

  /// One run of the program, which is killed at its end.
  void sitting(const std::function<void()>& play) {
    // Later sittings build on the progress of earlier ones, so after a failure they would only
    // fail again.
    if (HasFailure()) return;
    settings.clock += 86400;
    inEarlierLaunch([&] {
      openMenu();
      play();
      fmt::print("A sitting of {} games and {} frames ends at power {}.\n", games_,
                 harness().frame(), currentPowerLevel);
    });
  }

  void takeTheTutorial() {
    ASSERT_TRUE(firstRunFlag);
    tap(text("NEW GAME"));
    runUntilSeen(picture("toto1.png"));
    EXPECT_FALSE(pilot_.callNextPitch()) << "The tutorial ends in the menu.";
    EXPECT_FALSE(firstRunFlag);
  }

  void practise() {
    enter(mode::training);
    ASSERT_TRUE(pilot_.callNextPitch());
    swing(fullSwing);
    runUntilSeen(text("1 / 1"));
    pilot_.returnToMenu();
  }

  /// Bats until the game is over or `enough` holds, lets the rest go by, and sees the result.
  void playGame(int modeNumber, Stroke stroke, const Condition& enough) {
    enter(modeNumber);
    playOn(stroke, enough);
  }

  void playUntilOpen(int lockedMode, int modeNumber, Stroke stroke, const Condition& enough) {
    EXPECT_FALSE(isModeOpen(lockedMode));
    for (int game = 0; !isModeOpen(lockedMode) && !HasFailure(); ++game) {
      // Allows 60 games, numbered 0 to 59. The assertion leaves only this function, which is why
      // the loops also ask HasFailure().
      ASSERT_LT(game, mostGamesForAGoal) << "Mode " << lockedMode << " stays locked.";
      playGame(modeNumber, stroke, enough);
    }
  }

  void winARace() {
    for (int game = 0; majorMultiScore == 0 && !HasFailure(); ++game) {
      ASSERT_LT(game, mostGamesForAGoal) << "No race is won.";
      race();
    }
  }

 private:
  void race() {
    callFromHost("googleSignOk");
    menuTouches::turnToPage(*this, 1);
    tap(picture("bt_gmc1-hd.png"));
    runUntil([this] {
      // The race starts only after an exchange with the opponent, so messages must be passed on
      // while the menu is still showing.
      relayMatch();
      return !pilot_.inMenu();
    });
    // Never satisfied, so every pitch of the race is swung at.
    playOn(fullSwing, [] { return false; });
  }

  void enter(int modeNumber) {
    menuTouches::pressMode(*this, modeNumber);
    runUntil([this] { return !pilot_.inMenu(); }, 1);
  }

  void playOn(Stroke stroke, const Condition& enough) {
    while (pilot_.callNextPitch()) {
      // Once the goal is reached the pitches go by without a swing, which brings the game to its
      // end and its result screen.
      if (!enough()) swing(stroke);
    }
    pilot_.returnToMenu();
    ++games_;
  }

  void swing(Stroke stroke) {
    // There is nothing to hit until the ball is in play.
    runUntil([this] { return batter_.ball().has_value(); });
    batter_.swing(stroke);
  }

  void relayMatch() {
    for (const RecordedEvent& call : events(Kind::host)) opponent_.hear(call);
    // Clears the calls once they are heard, or the opponent would hear them again at the next
    // relay.
    forgetEvents();
    opponent_.speak();
  }

  Dice dice_{1};
  Batter batter_{*this};
  // The pilot and the opponent refer to members declared above them, so the order matters.
  Pilot pilot_{*this, batter_, dice_};
  Opponent opponent_{*this, dice_};
  int games_ = 0;
};

Condition reaches(const int& number, int goal) {
  // Holds the number by reference, so that each call sees its present value. The number must
  // outlive the condition, as the game's global variables do.
  return [&number, goal] { return number >= goal; };
}

TEST_F(Career, LONG_LeadsFromAnEmptyFolderToTheResultScreenOfEveryMode) {
  const Condition never = [] { return false; };
  sitting([&] {
    takeTheTutorial();
    practise();
    // Each mode is opened by playing an earlier one: minor opens major, major opens moonStar2,
    // bunt opens total, and from there faster, giant and cutter follow in turn.
    playUntilOpen(mode::major, mode::minor, fullSwing, reaches(levelStep, lastStep));
  });
  sitting([&] { playUntilOpen(mode::moonStar2, mode::major, fullSwing, reaches(score, 500'000)); });
  sitting([&] {
    playGame(mode::moonStar, fullSwing, never);
    playGame(mode::moonStar2, fullSwing, never);
  });
  sitting([&] {
    playUntilOpen(mode::total, mode::bunt, bunt, reaches(scoreNew, 5000));
    playUntilOpen(mode::faster, mode::total, fullSwing, reaches(scoreNew, 15000));
  });
  sitting([&] {
    playUntilOpen(mode::giant, mode::faster, fullSwing, reaches(scoreNew, 10000));
    playUntilOpen(mode::cutter, mode::giant, fullSwing, reaches(scoreNew, 10000));
  });
  sitting([&] {
    playGame(mode::cutter, fullSwing, reaches(scoreNew, 10000));
    winARace();
  });

  if (HasFailure()) return;

  // Only a result screen records a score or saves a match that was won.
  openMenu();
  // The name was never changed, so a best record under "Your Name" shows that a game in that
  // table's mode reached its result.
  for (int table = 0; table < highScoreTableCount; ++table) {
    HighScores::GetHighScores().loadHighScores(static_cast<HighScoreTable>(table));
    EXPECT_THAT(HighScores::GetHighScores().records().front(), StartsWith("Your Name:")) << table;
  }
  // winARace() stops at the first win, so the saved count is exactly one.
  EXPECT_EQ(majorMultiScore, 1);
}

}  // namespace
