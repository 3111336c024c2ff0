/*
 * Marks each height with a line and a label, keeps the ball's peak during a flight and counts it
 * at the finish. Without reset, an old peak would carry over into the next flight.
 */
#include "added/HeightBands.h"

#include <algorithm>

#include "added/Bands.h"
#include "field/FlightJudge.h"
#include "hud/CounterCopies.h"
#include "shell/Design.h"

namespace {

constexpr Band bands[] = {
    {1662.5454f, &AmaxHighCopy1, "ACHIEVEMENT HIGH 1"},
    {3325.0908f, &AmaxHighCopy2, "ACHIEVEMENT HIGH 2"},
    {5541.8184f, &AmaxHighCopy3, "ACHIEVEMENT HIGH 3"},
};

constexpr float lineStart = 1200;
constexpr float lineEnd = 10000;
constexpr float labelX = 200;

}  // namespace

HeightBands::HeightBands(const Ballpark& park) {
  for (const Band& band : bands) {
    markBand(park.layer, band, {lineStart, band.from, lineEnd - lineStart, 0}, {labelX, band.from});
  }
}

void HeightBands::watch(engine::Point ball) {
  // Dividing by yFactor brings the ball's height into the design units of the bands.
  highest_ = std::max(highest_, ball.y / design::yFactor());
}

void HeightBands::countFinish(Finish finish) {
  if (finish == Finish::landing) countInBand(bands, highest_);
}
