#pragma once

#include <chrono>

/// Does some work and returns how long it took by the real clock.
std::chrono::nanoseconds timeOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}
