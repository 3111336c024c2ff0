#pragma once

#include <map>

#include "engine/scene/Control.h"
#include "engine/scene/Handle.h"

namespace engine {

struct ListSettings {
  /// Cell 0 is the bottom one of a vertical list and the leftmost of a horizontal one.
  enum class Direction { vertical, horizontal };

  Size size;  ///< Of the part that shows.
  Direction direction = Direction::vertical;
  Size cellSize;
  int cellCount = 0;
  /// Builds a cell, each time that it comes into view. The list sizes and places it.
  std::function<std::unique_ptr<Node>(int index)> makeCell;
  /// Optional: hears of a touch on a cell that was no drag.
  std::function<void(int index)> onTap;
};

/// A strip of equal cells that is dragged behind a clipping window, and glides on when it is
/// flicked. It is placed by its lower left corner and starts at its top or its left end.
class ListView : public Control {
 public:
  explicit ListView(ListSettings settings);

  /// The parent of the cells, which are at z 0. What else is added to it scrolls with them.
  Node& strip() { return strip_; }

  bool takeTouch(const Touch& touch) override;
  void dragTouch(const Touch& touch) override;
  void releaseTouch(const Touch& touch) override;
  void drawTree(Renderer& renderer, const Transform& parentToScreen) const override;

 protected:
  void update(float seconds) override;

 private:
  /// The finger that holds the strip.
  struct Grip {
    Point start;
    bool dragging = false;
    float travelThisFrame = 0;
  };

  float along(Point point) const;
  float along(Size size) const { return along(Point{size.width, size.height}); }
  Point pointAlong(float length) const;
  float alongInList(Point onScreen) const { return along(toScreen().undo(onScreen)); }
  float farthestOffset() const;
  void scrollTo(float offset);
  void showCellsInView();

  ListSettings settings_;
  Node& strip_;
  std::map<int, Handle<>> cells_;
  float offset_ = 0;  ///< How much of the strip lies below or left of the window.
  float speed_ = 0;   ///< Of the offset, in units per second.
  std::optional<Grip> grip_;
};

}  // namespace engine
