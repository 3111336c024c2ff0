#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>

/// The chance in a stress test. The same seed gives the same throws with any standard library, and
/// the game's own generator is left alone.
class Dice {
 public:
  /// The environment's BRAMBLEWICKS_SEED is added, for a run that nobody has seen yet. It is
  /// printed at once, since a crash leaves no time for that.
  explicit Dice(int seed) {
    const char* offset = std::getenv("BRAMBLEWICKS_SEED");
    seed_ = seed + (offset ? std::atoi(offset) : 0);
    generator_.seed(seed_);
    std::printf("Seed %d (BRAMBLEWICKS_SEED=%d)\n", seed_, seed_ - seed);
    std::fflush(stdout);
  }

  int seed() const { return seed_; }

  /// Both ends included.
  int between(int lowest, int highest) {
    const auto count = static_cast<std::int64_t>(highest) - lowest + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(generator_()) % count);
  }
  float within(float lowest, float highest) {
    constexpr int steps = 1 << 16;
    return lowest + (highest - lowest) * static_cast<float>(between(0, steps)) / steps;
  }
  bool percent(int share) { return between(0, 99) < share; }

  template <class Choices>
  auto oneOf(const Choices& choices) {
    return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
  }
  template <class T>
  T oneOf(std::initializer_list<T> choices) {
    return oneOf<decltype(choices)>(choices);
  }

 private:
  int seed_;
  std::mt19937 generator_;
};
