#pragma once

#include "field/CourseLayout.h"

// Each mode that is played for distance has the same stadium and the same town, in an order of its
// own.

/// In the order of the leagues.
CourseLayout totalCourse();
CourseLayout fasterCourse();
/// With a statue just beyond the pitcher, which a ball has to clear.
CourseLayout giantCourse();
CourseLayout cutterCourse();
