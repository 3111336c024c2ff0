#pragma once

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

/// The decimal number that a stored text begins with: 0 if there is none, and the nearest `int` if
/// it is too large.
inline int leadingNumber(const std::string& text) {
  using Limits = std::numeric_limits<int>;
  const long long number = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}
