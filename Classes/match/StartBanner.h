#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// Sends "READY!" and then "GO!" across the screen, which takes three seconds. Then it removes
/// itself and lets the race begin.
class StartBanner : public engine::Node {
 public:
  explicit StartBanner(std::function<void()> goAniEnd);

 private:
  void readyAniEnd();

  std::function<void()> goAniEnd_;
};
