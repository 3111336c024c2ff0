#pragma once

#include <optional>

#include "baker/Image.h"

namespace baker {

/// Places the boxes, whose sizes are given, at even coordinates with `padding` free on every side
/// of each. They go inside `area`, or without one into a compact block whose top is at `top`.
/// Returns false if they do not fit.
bool pack(const std::vector<Box*>& boxes, int padding, std::optional<Box> area = {}, int top = 0);

/// The smallest even-sided box from the origin that holds the boxes and `padding` beyond them.
Box extentOf(const std::vector<Box*>& boxes, int padding);

}  // namespace baker
