#pragma once

#include <functional>

#include "engine/scene/SpriteBatch.h"

/// The waving flag that marks where a ball came down, and the tufts of grass that it kicks up.
class LandingMarker {
 public:
  struct Grass {
    /// How far the tufts' curves are raised, in layer units.
    float lift = 40;
    /// Cuts the offsets of every path down to whole layer units.
    bool wholeUnits = true;
  };

  LandingMarker(engine::Node& layer, Grass grass);

  /// Plants the flag at that x of the layer.
  void flagAction(float x);
  /// Takes the flag out of sight.
  void park();

  /// Throws grass up at that x, and calls back when the last tuft has fallen.
  void grassAction(float x, std::function<void()> lastGrassAction);

 private:
  void moveTo(float x);

  Grass grass_;
  engine::SpriteBatch& flagBatch_;
  engine::SpriteBatch& grassBatch_;
  engine::Sprite& flagTop_;
};
