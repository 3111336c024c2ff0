#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "hud/PagedBackground.h"

/// The sky at one time of day.
struct Sky {
  /// A narrow picture of sea and sky that tiles sideways. Empty for a sky without one.
  std::string_view strip;
  /// What the strip fades to at its top, and so the colour of all that lies above it.
  engine::Color color;
  std::uint8_t cloudOpacity;
};

inline constexpr Sky daySky{"bg3-1.png", {0, 127, 153}, 200};
inline constexpr Sky eveningSky{"noon-bg3-1.png", {153, 70, 0}, 140};
inline constexpr Sky nightSky{"nt-bg3.png", {27, 0, 61}, 70};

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
