#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

/// The completion panel has been shown, and the message about the gold-bat effect is still due.
inline bool goldCompleteAnimationFlag = false;

/// The golden rays that turn behind a gold bat.
engine::Node& addGoldLight(engine::Node& parent, const engine::Placement& placement,
                           float secondsPerTurn);

/// What a HUD shows after a flight that took a piece of the gold bat: how many of the ten are held,
/// or, for the last one, that the bat is complete. It answers "goldEat" with "goldOk" or
/// "goldOkComplete" once the panel has been closed.
class GoldPanel {
 public:
  /// `z` is also the overlay's tag.
  GoldPanel(engine::Node& hud, int z, std::function<void()> fireworks);
  ~GoldPanel();
  GoldPanel(const GoldPanel&) = delete;
  GoldPanel& operator=(const GoldPanel&) = delete;

 private:
  void goldEat();
  void showCount(int held);
  void showCompletion();
  void okGo();
  void okGo2();

  engine::Node& hud_;
  int z_;
  std::function<void()> fireworks_;
  engine::Handle<> overlay_;
  engine::Subscription goldEat_;
  engine::Subscription goldAniStop_;
};
