#include "added/DistanceBands.h"

#include "added/AddedState.h"
#include "added/Bands.h"
#include "hud/CounterCopies.h"

namespace {

constexpr Band bands[] = {
    {9236.3633f, &AmaxDistenceCopy1, "ACHIEVEMENT DISTANCE 1"},
    {13854.545f, &AmaxDistenceCopy2, "ACHIEVEMENT DISTANCE 2"},
    {18472.727f, &AmaxDistenceCopy3, "ACHIEVEMENT DISTANCE 3"},
};

constexpr float lineHeight = 1260;
constexpr float labelY = 1300;

}  // namespace

DistanceBands::DistanceBands(const Ballpark& park) {
  for (const Band& band : bands) {
    markBand(park.layer, band, {band.from, 0, 0, lineHeight}, {band.from, labelY});
  }
}

// A home run is measured at the stands, which lie short of every band.
void DistanceBands::countFinish(Finish) { countInBand(bands, distanceBattNew); }
