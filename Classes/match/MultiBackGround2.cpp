/*
 * Sets up the far scenery to watch the match's shared stop flag.
 */
#include "match/MultiBackGround2.h"

#include "match/MatchState.h"

MultiBackGround2::MultiBackGround2()
    : FarScenery({.motion = {.scrollerStopFlag = &multiScrollerStopFlag}}) {}
