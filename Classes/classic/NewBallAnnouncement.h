#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "field/PitchCatalog.h"

/// A pitch family that a league throws from some step on.
struct NewPitch {
  int league;  ///< Its `gamemode`.
  int step;
  std::string_view name;
  PitchFamily family;
};

/// The family that comes into play with a step, or null.
const NewPitch* newPitchOf(int league, int step);

/// Presents a pitch family that the player is about to meet for the first time. The title, the
/// family's two icons and its name bounce in from the left in turn, and leave in the same order.
class NewBallAnnouncement : public engine::Node {
 public:
  NewBallAnnouncement(const NewPitch& pitch, std::function<void()> onEnd);
};
