#pragma once

#include "shell/Slot.h"

/// The dotted line right of which no bat can be made.
void addSwingLimitLine(engine::Node& layer, Slot slot);

/// The taller dotted line where a course ends, at so many design units.
void addCourseEndLine(engine::Node& layer, float distance);
