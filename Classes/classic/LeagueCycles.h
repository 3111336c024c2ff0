#pragma once

#include "field/PitchSequence.h"

/// The hand-made pitch scripts of the two leagues: fifteen cycles each, one for every step.
extern const PitchWindow minorPitchWindow;
extern const PitchWindow majorPitchWindow;
