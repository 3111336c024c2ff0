/*
 * Converts a scrap's tabulated offsets to layer units and builds its flight from them.
 */
#include "field/ScrapPath.h"

#include <cmath>

#include "shell/Design.h"

using namespace engine;

ScrapPath ScrapPath::inLayer(bool wholeUnits) const {
  const auto offset = [wholeUnits](Point units) {
    const Point exact = design::point(units);
    return wholeUnits ? Point{std::trunc(exact.x), std::trunc(exact.y)} : exact;
  };
  return {offset(start), offset(firstControl), offset(secondControl), offset({endX, 0}).x};
}

Action ScrapPath::flight(float seconds, Point origin, float floor) const {
  // The control points are offsets from `origin`, but `floor` is the landing height itself.
  return act::bezierTo(seconds, origin + firstControl, origin + secondControl,
                       {origin.x + endX, floor});
}
