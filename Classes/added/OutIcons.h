#pragma once

#include "engine/scene/Group.h"

/// Counts the outs of a game, and shows a ball at the top right for each one that is left.
class OutIcons : public engine::Group {
 public:
  OutIcons();

  void countOut();
  bool noneLeft() const;
  /// For a new game.
  void reset();

 private:
  void show();

  int outCount_ = 0;
};
