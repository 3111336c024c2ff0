/*
 * Settles a finished league game: names the leaderboard method and table for its score, stores its
 * best step and reports the modes which that step opens.
 */
#include "classic/LeagueRecords.h"

#include <utility>

#include "classic/ClassicState.h"
#include "hud/LevelUpChoice.h"
#include "shell/ModeLocks.h"
#include "shell/Progress.h"
#include "shell/Session.h"

LeagueRecords leagueRecords() {
  if (gamemode == mode::minor) return {"updateTopMinorScoreLeaderboard", HighScoreTable::minor};
  return {"updateTopMajorScoreLeaderboard", HighScoreTable::major};
}

void OpenedModes::announce(bool levelUpHappened) const {
  if (majorUnlockDue) announceUnlock(levelUpHappened ? "Unlock MAJOR MODE1" : "Unlock MAJOR MODE!");
  if (buntUnlockDue) announceUnlock("Unlock BUNT MODE!");
}

OpenedModes commitBestStep() {
  // The best step is taken and zeroed, so call this once per game; a second call would store 0 as
  // the league's best.
  const int best = std::exchange(homerunLevelCopy, 0);
  if (gamemode != mode::minor) {
    homerunLevelMajor = best;
    return {};
  }

  const int formerBest = std::exchange(homerunLevel, best);
  // True only when this game crosses the step: for step 5, going from 4 to 6 counts, from 5 to 6
  // does not.
  const auto firstReached = [&](int step) { return formerBest < step && best >= step; };
  return {.majorUnlockDue = firstReached(stepThatOpensMajor),
          .buntUnlockDue = firstReached(stepThatOpensBunt)};
}
