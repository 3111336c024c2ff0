/*
 * Turns the layer's position and scale into the page under the camera, adds the pages to look
 * ahead to, and returns those that `claim` finds neither built nor out of range.
 */
#include "hud/PageWalk.h"

#include <utility>

namespace {

/// The camera's place, as a share of the window's width from its left edge.
constexpr float cameraInset = 150.0f / 480;

}  // namespace

PageWalk::PageWalk(Rules rules, float pageWidth)
    : sparePages_(rules.sparePages), pageWidth_(pageWidth), mapCreatCheck_(rules.pageCount) {}

std::vector<PageWalk::Page> PageWalk::advance(float x, float scale) {
  // With a page width of 480 and scale 1, a layer at -480 puts the camera at 150 + 480 = 630. That
  // is 1.3 pages, cut to 1, which makes page 2.
  const float cameraX = cameraInset * pageWidth_ / scale - x / scale;
  const int pagePosition = static_cast<int>(cameraX / pageWidth_) + 1;
  if (pagePosition == prePagePosition_) return {};

  std::vector<Page> due;
  if (claim(pagePosition)) due.push_back({.index = pagePosition});

  // The width cancels out, leaving 1 / scale cut to a whole number. Scale 0.5 with one spare page
  // gives 3, so from page 1 the walk looks ahead to pages 2 to 4.
  const int lookAhead = static_cast<int>(pageWidth_ / (scale * pageWidth_)) + sparePages_;
  if (lookAhead > 1) {
    prePagePosition_ = pagePosition + lookAhead;
    for (int page = pagePosition + 1; page <= prePagePosition_; ++page) {
      if (claim(page)) due.push_back({.index = page, .ahead = true});
    }
  }
  return due;
}

void PageWalk::reset() {
  mapCreatCheck_.assign(mapCreatCheck_.size(), false);
  prePagePosition_ = 0;
}

bool PageWalk::claim(int page) {
  if (page < 0 || std::cmp_greater_equal(page, mapCreatCheck_.size())) return false;
  if (mapCreatCheck_[page]) return false;
  mapCreatCheck_[page] = true;
  return true;
}
