#include "training/SubSteps.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float fullStep = 1.f / 60;
/// A smaller remainder is added to the step before it.
constexpr float shortestStep = 1.f / 300;
constexpr std::size_t mostSteps = 25;

}  // namespace

std::vector<float> subSteps(float frameSeconds) {
  std::vector<float> steps;
  for (float rest = frameSeconds; rest > 0 && steps.size() < mostSteps;) {
    float step = std::min(rest, fullStep);
    rest -= step;
    if (rest < shortestStep) step += std::exchange(rest, 0.f);
    steps.push_back(step);
  }
  return steps;
}
