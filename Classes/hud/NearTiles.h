#pragma once

#include <array>

#include "engine/scene/Sprite.h"
#include "hud/PagedBackground.h"

/// The near background: a row of landscape tiles in which three kinds take turns.
class NearTiles : public PagedBackground {
 public:
  /// The pictures of the three kinds, from left to right. Each is one window wide when scaled.
  using Kinds = std::array<engine::Frame, 3>;

  struct Settings {
    Kinds kinds;
    float y = 20;    ///< In design units.
    float size = 2;  ///< Times the scale of the "-hd" pictures.
    engine::Color tint;
    Motion motion;
    /// Optional: adds what stands and flies behind all the tiles.
    void (*addLandmarks)(engine::Node& background) = nullptr;
    /// Of the tile at the plate and those to its left and right. A page's tile is tagged with its
    /// page, so these are negative.
    std::array<int, 3> baseTags{-1, -2, -3};
  };

  /// The sheet of the town's skyline, which is drawn pale so that it can be tinted.
  static constexpr std::string_view skylineSheet = "bg2.plist";
  static constexpr engine::Color dayTint{110, 255, 181};
  static constexpr engine::Color nightTint{32, 215, 255};

  /// The skyline's tiles. Its sheet must be loaded.
  static Kinds skyline();

  explicit NearTiles(Settings settings);

  /// Tints the tiles around the plate and those built from now on.
  void setTint(engine::Color tint);

 protected:
  /// Called before a page's tile is added at `corner`, to put something behind it. The `kind` is an
  /// index into the kinds.
  virtual void decoratePage(PageWalk::Page /*page*/, int /*kind*/, engine::Point /*corner*/) {}

  void buildPage(PageWalk::Page page) override;
  void clearPages() override;

 private:
  /// The tile at the plate is of the first kind, so the pages go on with the second.
  static constexpr int firstPageKind = 1;

  engine::Point cornerOf(int kind, int page) const;
  engine::Sprite& addTile(int kind, int page, int tag);

  Settings settings_;
  std::array<engine::Sprite*, 3> baseTiles_{};
  int backKind_ = firstPageKind;
};
