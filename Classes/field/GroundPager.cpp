/*
 * Lays ground tiles ahead of the ball, a page being one screen width. follow() turns the ball's
 * position and the zoom into a range of pages, and layPage() lays those that are allowed and not
 * yet laid. The flags in mapCreatCheck_ let follow() be called over and over without doubling a
 * page, and clear() resets them together with the pieces.
 */
#include "field/GroundPager.h"

#include <algorithm>

#include "shell/Design.h"

using namespace engine;

namespace {

constexpr Size groundTile{960, 64};

Placement tileAt(Point at) {
  return {.at = at, .anchor = anchors::bottomLeft, .scale = design::hd()};
}

}  // namespace

GroundPager::GroundPager(Node& layer, const Settings& settings)
    : groundBatch_(layer.add<SpriteBatch>(settings.batch.with(), settings.picture)),
      sparePages_(settings.sparePages),
      firstPage_(settings.firstPage) {}

void GroundPager::follow(float ballX, float zoom) {
  const float pageWidth = design::width();
  // At 2.5 screen widths, zoom 0.5 and one spare page this gives position 3 and 2 pages in view,
  // so pages 3 to 6 are asked for.
  const int pagePosition = wholePages(ballX / pageWidth) + 1;
  const int pagesInView = wholePages(pageWidth / (zoom * pageWidth));
  const int lastPage = pagePosition + pagesInView + sparePages_;
  for (int page = pagePosition; page <= lastPage; ++page) layPage(page);
}

// After a game's last out no reset comes, and the ball may fly or fall for ever.
int GroundPager::wholePages(float pages) {
  // The cast drops the fraction towards zero. Clamping comes first, because casting a float beyond
  // the range of int is undefined.
  return static_cast<int>(std::clamp<float>(pages, -pageLimit, pageLimit));
}

void GroundPager::clear() {
  removeAll(pieces_);
  mapCreatCheck_.reset();
}

void GroundPager::layPage(int page) {
  // The limit is tested before the flag is read, as the bitset has no bit for page 100 or beyond.
  if (page < firstPage_ || page >= pageLimit || mapCreatCheck_[page]) return;
  mapCreatCheck_[page] = true;
  if (decorator_) decorator_(page, pieces_);
  pieces_.emplace_back(addPageTile(groundBatch_, page, {page * design::width(), 0}, groundTile));
}

// Blending with the neighbouring texels would leave seams between the tiles.
Sprite& addPageTile(SpriteBatch& batch, int page, Point at, Size size) {
  batch.texture()->useNearestSampling();
  return batch.addSprite(Slot{.tag = page}.with(tileAt(at)), {0, 0, size.width, size.height});
}

void addHomeTiles(Node& parent, Slot slot, std::string_view picture, float y) {
  const TextureRef texture = pictures().texture(picture);
  texture->useNearestSampling();
  const float pictureWidth = texture->size().width;
  // A picture narrower than the screen gets a third tile on the right.
  const int lastTile = pictureWidth < design::width() ? 1 : 0;
  for (int tile = -1; tile <= lastTile; ++tile) {
    parent.add<Sprite>(slot.with(tileAt({tile * pictureWidth * design::hd(), y})), picture);
  }
}
