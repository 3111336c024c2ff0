/*
 * Puts up the fence when built, and afterwards counts a finish only if it is niceHomeRun.
 */
#include "added/HomePark.h"

#include "field/Fence.h"
#include "field/FlightJudge.h"
#include "hud/CounterCopies.h"
#include "hud/GameNotices.h"

HomePark::HomePark(const Ballpark& park) { addFence(park.layer, park.ground); }

void HomePark::countFinish(Finish finish) {
  if (finish == Finish::niceHomeRun) {
    countTowardsMilestones(AniceHomerunCounterCopy, notice::achieveMent);
  }
}
