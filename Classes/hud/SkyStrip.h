#pragma once

#include "engine/scene/Handle.h"
#include "hud/PagedBackground.h"
#include "hud/Sky.h"

/// The plainest far background: the strip of a sky, repeated along the field.
class SkyStrip : public PagedBackground {
 public:
  SkyStrip(const Sky& sky, int pageCount, Motion motion);

  const Sky& sky() const { return sky_; }

  /// Lays the strip around the plate anew. The pages built so far lose theirs.
  void setSky(const Sky& sky);

 protected:
  void buildPage(PageWalk::Page page) override;

 private:
  engine::Node& addTile(engine::Node& parent, float x, int tag);

  Sky sky_;
  int stripTileCount_;           ///< On each page.
  engine::Handle<> stripBatch_;  ///< Holds the tiles of the pages.
  std::vector<engine::Handle<>> baseTiles_;
};
