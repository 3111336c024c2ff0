#pragma once

#include "added/Birds.h"
#include "added/ModeFeature.h"

/// GIANT's city street: poles and wires with birds on them, parked cars, and a truck and an
/// ice-cream van that take turns to drive by.
class GiantScenery final : public ModeFeature {
 public:
  explicit GiantScenery(const Ballpark& park);

 private:
  StandingBirds birds_;
};
