/*
 * Sets up the near tiles, passing the stop flag by address so that later changes count.
 */
#include "match/MultiBackGround1.h"

#include "match/MatchState.h"

MultiBackGround1::MultiBackGround1()
    : NearTiles({.kinds = skyline(),
                 .tint = nightTint,
                 .motion = {.scrollerStopFlag = &multiScrollerStopFlag}}) {}
