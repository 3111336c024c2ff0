#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "hud/NearTiles.h"

/// The country around the field of an added mode.
struct Landscape {
  /// The three kinds of tile, from the plate to the right.
  std::array<std::string_view, 3> tiles;
  bool fromSheet = true;  ///< They are frames of a loaded sheet, not files.
  float tileYOffset = 0;  ///< In design units.
  float size = 1;         ///< Times the scale of the "-hd" pictures.
  engine::Color tint;
  /// Optional: adds what stands and flies behind the tiles.
  void (*addLandmarks)(engine::Node& background) = nullptr;
  /// The kind of tile, if any, over which smoke rises.
  std::optional<int> volcanoTile;
};

/// The near background of the added modes: a mode's landscape, tile after tile.
class newGameBackGround1 final : public NearTiles {
 public:
  explicit newGameBackGround1(const Landscape& landscape);

 private:
  void decoratePage(PageWalk::Page page, int kind, engine::Point corner) override;

  std::optional<int> volcanoTile_;
};
