#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Layer.h"
#include "hud/PageWalk.h"

/// A layer behind the field that scrolls and zooms with a flight. It builds its pictures a page at
/// a time as the camera nears them, and drops them between pitches.
class PagedBackground : public engine::Layer {
 public:
  struct Motion {
    /// While this flag is set the layer makes only a small part of each move. Null for never.
    const bool* scrollerStopFlag = nullptr;
    /// Whether `removeBackGround` also puts the layer back at its start.
    bool returnsHome = true;
  };

  PagedBackground(PageWalk::Rules pages, Motion motion);

  /// Moves and zooms the layer, and builds the pages that have become due.
  virtual void changePosition(float dx, float dscale);

  /// Leaves only what is seen from the plate.
  virtual void removeBackGround();

 protected:
  /// Adds the pictures of one page, and hands each to `keepForFlight`.
  virtual void buildPage(PageWalk::Page page) = 0;

  /// Removes all that was kept for the flight, and makes every page due again.
  virtual void clearPages();

  void keepForFlight(engine::Node& picture) { flightPictures_.emplace_back(picture); }

 private:
  PageWalk walk_;
  Motion motion_;
  std::vector<engine::Handle<>> flightPictures_;
};
