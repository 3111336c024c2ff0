#pragma once

#include <array>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/SpriteBatch.h"

/// The counts of moons in one game that earn one star, two stars and so on.
inline constexpr std::array moonStarMedals{3, 6, 12, 24, 48};
inline constexpr std::array moonStar2Medals{5, 8, 15, 25, 40};

/// The picture of a star that has been earned, and the part of it that is shown.
inline constexpr std::string_view earnedStarPicture = "star2-hd.png";
inline constexpr engine::Rect ratingStarCell{0, 0, 42, 46};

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
