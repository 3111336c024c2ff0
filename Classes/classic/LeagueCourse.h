#pragma once

#include "field/CourseLayout.h"
#include "field/CrashScorer.h"
#include "field/GoldPieces.h"
#include "field/TargetField.h"

// What stands, hangs and lies in the field of the league that is being played.

CourseLayout leagueCourse();
/// A car is worth twice as much in MAJOR.
CrashSettings leagueCrashes();
/// Targets are worth more in the evening, and more again at night, when stars replace the balloons.
TargetRules leagueTargets();
/// Two pieces in MINOR and one in MAJOR.
GoldPieceSettings leagueGoldPieces();
