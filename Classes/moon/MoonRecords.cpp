/*
 * Describes each of the two modes in one record, so that code using it need not ask which mode is
 * running. The counts are bound by reference, so a record made once keeps following the game's
 * count and can write the saved best.
 */
#include "moon/MoonRecords.h"

#include "moon/MoonChain.h"
#include "moon/MoonNotices.h"
#include "moon/MoonState.h"
#include "shell/Progress.h"
#include "shell/StarRating.h"

namespace {

// The notice has to match the count: Moons posts moonHit only under the putOut rules, just after
// raising this number.
MoonRecords moonStarRecords() {
  return {
      .count = moonHitTotalNumber,
      .bestCount = moonStarHitNum,
      .countNotice = notice::moonHit,
      .countCaption = "MOON: ",
      .countRight = 470,
      .resultCaption = "moon hit num :",
      .table = HighScoreTable::moonStar,
      .leaderboard = "updateTopMoonStar1ScoreLeaderboard",
      // This mode is open already, so only the next one is news.
      .powerUnlocks = std::span(moonStarUnlocks).last(1),
      .intro = {.playCaption = "PLAY MOON-STAR",
                .chainTurnsMoons = "off",
                .bonuses = MoonChain::bonuses(MoonChain::Rules::putOut),
                .medalUnit = "moons",
                .medalCounts = moonStarMedals},
  };
}

// This count can fall as well as rise. No powerUnlocks are given, so that span is empty.
MoonRecords moonStar2Records() {
  return {
      .count = moonOnTotalNum,
      .bestCount = moonStar2HitNum,
      .countNotice = notice::moonOnNum,
      .countCaption = "MOON ON: ",
      .countRight = 463,
      .resultCaption = "moon on num :",
      .table = HighScoreTable::moonStar2,
      .leaderboard = "updateTopMoonStar2ScoreLeaderboard",
      .intro = {.playCaption = "PLAY MOON-STAR2",
                .chainTurnsMoons = "on",
                .bonuses = MoonChain::bonuses(MoonChain::Rules::switchOver),
                .medalUnit = "moons on",
                .medalCounts = moonStar2Medals},
  };
}

}  // namespace

// Any mode other than MOON-STAR2 gets the MOON-STAR record.
MoonRecords MoonRecords::ofMode() { return isMoonStar2() ? moonStar2Records() : moonStarRecords(); }
