#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/SpriteBatch.h"

/// The means of dressing a field with scenery, which has no body and never scores.
namespace props {

/// How a piece of scenery stands, in design units.
struct Stand {
  engine::Point at;
  engine::Point anchor = engine::anchors::bottomLeft;
  /// Its height follows the window's, so that what is placed on it stays on it.
  bool stretched = false;
  int z = 1;
  std::optional<int> tag;
  float size = 1;  ///< Times the scale of the "-hd" pictures.

  engine::Placement placement() const;
};

/// A frame of a loaded sheet, and how it stands.
struct Prop {
  std::string_view frame;
  Stand stand;
};

/// The frames "ANI_<name>_1-hd.png" and onwards, played round and round.
struct FrameLoop {
  std::string_view name;
  int frameCount;
  float secondsPerFrame;

  engine::Frame frame(int number) const;
  engine::Action forever() const;
};

/// The repeated pieces of a course are laid in so many stretches.
inline constexpr int stretchCount = 94;

engine::Sprite& add(engine::Node& parent, const Prop& prop);
/// Shows the first frame of a loop, and stands still.
engine::Sprite& addAtRest(engine::Node& parent, const FrameLoop& loop, const Stand& stand);
engine::Sprite& addMoving(engine::Node& parent, const FrameLoop& loop, const Stand& stand);

/// Adds the batch for the pieces that are cut from a mode's picture of objects.
engine::SpriteBatch& addObjectBatch(engine::Node& layer, std::string_view picture);
engine::Sprite& cut(engine::SpriteBatch& batch, engine::Rect rect, const Stand& stand);

/// A whole number below `limit`, drawn by lot.
float lot(int limit);
/// Puts a node at a place, in design units, at once.
engine::Action putAt(engine::Node& node, engine::Point place);

}  // namespace props
