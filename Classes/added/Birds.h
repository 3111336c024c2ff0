#pragma once

#include <array>

#include "added/Props.h"
#include "engine/scene/Timer.h"

/// The pictures of one kind of bird.
struct Plumage {
  props::FrameLoop waiting;
  props::FrameLoop jumping;
  props::FrameLoop running;
};

inline constexpr Plumage yellowBird{
    {"yellowWait", 7, 0.1f}, {"yellowJump", 9, 0.1f}, {"yellowMove", 2, 0.1f}};
inline constexpr Plumage blueBird{
    {"blueWait", 7, 0.1f}, {"blueJump", 9, 0.1f}, {"blueMove", 2, 0.1f}};

enum class Strides { brief, wide };

/// A bird's way to the left, drawn by lot: after a wait it runs and hops, and runs and hops again.
engine::Action birdWalk(Strides strides);

/// Three birds that sit about the field, and decide anew every second whether to wait or to jump.
class StandingBirds {
 public:
  struct Perch {
    const Plumage* plumage;
    props::Stand stand;
  };
  using Perches = std::array<Perch, 3>;

  StandingBirds(engine::Node& layer, const Perches& perches);

 private:
  void birdAni();

  Perches perches_;
  std::array<engine::Node*, 3> sprites_;
  engine::Timer timer_;
};
