#pragma once

#include "field/PitchSequence.h"

/// The script of a race: one cycle of seven sets, played again and again. A number that names no
/// table gets the first.
PitchWindow matchPitchWindow(int table);
