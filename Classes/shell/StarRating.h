#pragma once

#include <array>

#include "engine/scene/SpriteBatch.h"

/// The five stars on a moon-star button, of which the mode's best count has earned some.
class StarRating {
 public:
  static constexpr int places = 5;

  struct Settings {
    const int* bestCount;
    std::array<int, places> countForStar;
    float firstX;
    float spacing;
    bool leftOverlapsRight = false;
    /// Each batch's drawing order and tag.
    int earnedZ;
    int emptyZ;
  };

  StarRating(engine::Node& button, const Settings& settings);

  /// Shows the stars earned by now. A star once shown stays.
  void refresh();

 private:
  Settings settings_;
  engine::SpriteBatch& earned_;
  engine::SpriteBatch& empty_;
};
