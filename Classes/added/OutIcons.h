#pragma once

#include "engine/scene/Node.h"

/// Counts the outs of a game, and shows a ball at the top right for each one that is left.
class OutIcons : public engine::Node {
 public:
  /// The balls take the z that is given here.
  explicit OutIcons(int z);

  void countOut();
  bool noneLeft() const;
  /// For a new game.
  void reset();

 private:
  void show();

  int outCount_ = 0;
};
