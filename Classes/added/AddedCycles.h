#pragma once

#include "field/PitchSequence.h"

// The pitch scripts of the added modes: six cycles each, of which the last is played for ever.

extern const PitchWindow totalPitchWindow;
extern const PitchWindow fasterPitchWindow;
extern const PitchWindow buntPitchWindow;
extern const PitchWindow giantPitchWindow;
extern const PitchWindow cutterPitchWindow;
