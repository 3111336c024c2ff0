#pragma once

#include <bitset>
#include <functional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SpriteBatch.h"
#include "shell/Slot.h"

/// Lays the ground of a flight a screen's width at a time, just before the camera can see it,
/// and takes it up again afterwards.
class GroundPager {
 public:
  struct Settings {
    std::string_view picture = "sprt_bg_a02-hd.png";
    Slot batch{8, 8};
    /// Pages to lay beyond those that fit into the view.
    int sparePages = 1;
    /// A ball that flies backwards gets no page before this one. Page 0 is the batter's own.
    int firstPage = 1;
  };

  using Pieces = std::vector<engine::Handle<>>;
  /// Adds what stands on a page besides the ground, and lists it for removal.
  using Decorator = std::function<void(int page, Pieces& pieces)>;

  GroundPager(engine::Node& layer, const Settings& settings);

  void decorateWith(Decorator decorator) { decorator_ = std::move(decorator); }

  void follow(float ballX, float zoom);
  void clear();

 private:
  static constexpr int pageLimit = 100;

  static int wholePages(float pages);
  void layPage(int page);

  engine::SpriteBatch& groundBatch_;
  int sparePages_;
  int firstPage_;
  Decorator decorator_;
  std::bitset<pageLimit> mapCreatCheck_;

  Pieces pieces_;
};

/// Adds a page's tile to a batch: a rectangle of its picture with the lower left corner at `at`.
engine::Sprite& addPageTile(engine::SpriteBatch& batch, int page, engine::Point at,
                            engine::Size size);

/// Tiles the batter's screen and the stretch behind it with a picture, for the whole game.
void addHomeTiles(engine::Node& parent, Slot slot, std::string_view picture, float y);
