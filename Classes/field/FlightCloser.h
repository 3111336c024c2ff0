#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "field/FlightState.h"

/// Leads from a decided flight back to the pitch button: after a short look at the result, after
/// the gold-bat panel if a piece was taken, or at once when the player taps.
class FlightCloser {
 public:
  struct Hooks {
    /// Brings the pitch button back.
    std::function<void()> pitchVisible;
    /// Puts away whatever showed the result. It may be called more than once for a flight.
    std::function<void()> tidyUp;
  };

  FlightCloser(engine::Node& layer, FlightState& flight, Hooks hooks);

  /// Starts the closing of a flight so many seconds from now.
  void closeAfter(float seconds = 0.1f);
  /// Starts it now.
  void goBattingZone();

  /// Cuts the wait short, if the result has been shown. It cancels nothing: the later steps run
  /// and find their work done.
  void tap();

  /// Asks for the field reset and brings the pitch button back now.
  void returnToBatter();

  /// The count panel, or the panel of the tenth piece, was closed.
  void goldOk();
  void goldOkComplete();

 private:
  void goBattingZone2();
  void finishAfter(float seconds);

  engine::Node& layer_;
  FlightState& flight_;
  Hooks hooks_;
};
