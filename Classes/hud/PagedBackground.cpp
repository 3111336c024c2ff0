/*
 * Applies each move to the layer first and then asks the page walk, with the new position and
 * scale, which pages to build. Clearing empties the flight pictures and the walk together, so that
 * the pages can be built again.
 */
#include "hud/PagedBackground.h"

#include "shell/Design.h"

using namespace engine;

namespace {
constexpr float slowedPercent = 30;
}

PagedBackground::PagedBackground(PageWalk::Rules pages, Motion motion)
    : walk_(pages, design::width()), motion_(motion) {
  setAnchor(anchors::bottomLeft);
}

void PagedBackground::changePosition(float dx, float dscale) {
  // The flag is read afresh on each move through a borrowed pointer, so it must outlive the layer.
  // While it is set, a dx of -10 becomes -3.
  if (motion_.scrollerStopFlag && *motion_.scrollerStopFlag) {
    dx = dx * slowedPercent / 100;
    dscale = dscale * slowedPercent / 100;
  }
  setPosition({position().x + dx, 0});
  setScale(scale().x + dscale);
  for (const PageWalk::Page page : walk_.advance(position().x, scale().x)) buildPage(page);
}

void PagedBackground::removeBackGround() {
  clearPages();
  if (motion_.returnsHome) {
    setPosition({});
    setScale(1);
  }
}

void PagedBackground::clearPages() {
  removeAll(flightPictures_);
  walk_.reset();
}
