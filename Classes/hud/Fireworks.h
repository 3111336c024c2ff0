#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Timer.h"

/// Celebrates with six bursts at random places in the sky, and music. The three kinds of burst are
/// numbered on from this node's z.
class Fireworks : public engine::Node {
 public:
  /// Starts a show. During a show, it makes six more bursts follow.
  void congratulationAniShot();

  /// Fires no further burst. Those in the air burn out.
  void stop() { timer_.cancel(); }

 private:
  void burst();

  engine::Timer timer_;
  int fireworksBursts_ = 0;
};
