#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Sprite.h"

/// The two pictures of a bar along the top of the screen: a thin slice that is stretched to the
/// bar's length, and the rounded tip at its head. They start at the left edge.
class BarPictures {
 public:
  struct Paint {
    std::string_view slice;
    std::string_view tip;
  };

  struct Tags {
    std::optional<int> slice;
    std::optional<int> tip;
  };

  static constexpr int barTag = 4;
  static constexpr Paint green{"tbar8-hd.png", "tbar7-hd.png"};
  static constexpr Paint red{"tbar6-hd.png", "tbar5-hd.png"};

  /// The bar is this many window units long for each unit of the slice's horizontal scale.
  static constexpr float sliceWidth = 2;

  /// The horizontal scale of a slice that is so many design units long.
  static float scaleFor(float length);

  /// The dark trough in which the bars lie, across the whole window.
  static void addTrough(engine::Node& parent);

  BarPictures(engine::Node& parent, Paint paint, Tags tags = {barTag, std::nullopt});

  engine::Sprite& slice() const { return slice_; }
  engine::Sprite& tip() const { return tip_; }
  std::array<engine::Node*, 2> both() const { return {&slice_, &tip_}; }

  /// Sets the slice's horizontal scale and puts the tip at its head, or `tipOverlap` left of that.
  void stretch(float scaleX, float tipOverlap = 0);

  /// Shows white for a moment.
  void flash();

 private:
  void barActionEnd();

  Paint paint_;
  engine::Sprite& slice_;
  engine::Sprite& tip_;
};
