/*
 * Sets out a street page by page and keeps two vehicles moving along it. All of it is built in the
 * constructor, some pieces as sprites of their own and others cut into a shared batch, with most
 * repeated pieces placed from their page's left edge at page * pageWidth. Chance only shifts
 * parked cars within a range; poles and wires have fixed places. Truck and van repeat cycles of
 * equal length, half a cycle apart.
 */
#include "added/GiantScenery.h"

#include "shell/Design.h"

using namespace engine;
using namespace props;

namespace {

constexpr float pageWidth = design::screenWidth;

constexpr StandingBirds::Perches perches{{
    {&yellowBird, {.at = {270, 22}, .z = 0}},
    {&blueBird, {.at = {360, 225}, .z = 0}},
    {&yellowBird, {.at = {420, 145}, .z = 0}},
}};

constexpr std::string_view boxyCar = "OBJ_giantRay-hd.png";
constexpr std::string_view smallCar = "OBJ_giantMini-hd.png";
constexpr float kerbY = 15;

// Across the street the cars stand in the shade: two at the plate, then one on each page.
constexpr Color shade{152, 152, 152};
constexpr Prop shadedCars[] = {{boxyCar, {{130, kerbY}}}, {smallCar, {{260, kerbY}}}};
constexpr int lastParkingPage = 7;
constexpr float farCarX = 100;
constexpr int farCarSpread = 200;
// The page number is added to this, so the cars on pages 1 to 7 carry the tags 201 to 207.
constexpr int farCarTags = 200;

constexpr int firstNearCarPage = 2;
constexpr float nearCarX = 50;
constexpr int nearCarSpread = 100;
constexpr Rect boxyCarRect{360, 4, 256, 148};
constexpr Rect smallCarRect{360, 360, 182, 128};

constexpr Rect centreLineRect{0, 0, 384, 128};
constexpr float centreLineStart = -384;
constexpr float centreLineEnd = 3840;
constexpr float centreLineStep = 192;

constexpr Point truckStart{-320, 10};
constexpr float truckTrip = 4000;
// The van's first trip runs from 4200 to -200. Each later one starts at vanStart and runs from
// 4000 to -400.
constexpr Point vanFirstStart{4200, 10};
constexpr Point vanStart{4000, 10};
constexpr float vanTrip = -4400;
constexpr float tripSeconds = 40;
constexpr float vehicleSize = 2;

/// Wires, two poles and a sign, which stand on every other page. Placed from the page's edge.
struct PolePiece {
  Rect rect;
  Stand stand;
};
constexpr Rect poleRect{264, 4, 92, 436};
constexpr PolePiece poleGroup[] = {
    {{4, 520, 468, 66}, {{60, 140}}},
    {poleRect, {.at = {20, 10}, .stretched = true}},
    {poleRect, {.at = {290, 10}, .stretched = true}},
    {{484, 156, 126, 152}, {{282, 100}}},
};
constexpr int firstPolePage = 3;

constexpr std::string_view pole = "OBJ_giantPole-hd.png";
constexpr Prop atThePlate[] = {
    {"OBJ_giantLine-hd.png", {{380, 140}}},
    {pole, {.at = {60, 10}, .stretched = true}},
    {pole, {.at = {340, 10}, .stretched = true}},
    {pole, {.at = {570, 10}, .stretched = true}},
    {boxyCar, {.at = {480, kerbY}, .z = 2}},
    {smallCar, {.at = {60, kerbY}, .z = 2}},
    {"OBJ_giantPan-hd.png", {.at = {332, 100}, .z = 2}},
    {"OBJ_giantOutLine-hd.png", {.at = {240, 0}, .anchor = anchors::bottom, .z = 2}},
};

void parkFarCars(Node& layer) {
  for (const Prop& car : shadedCars) add(layer, car).setColor(shade);
  for (int page = 1; page <= lastParkingPage; ++page) {
    const Point at{page * pageWidth + farCarX + lot(farCarSpread), kerbY};
    // Odd pages get the boxy car here and the small one in parkNearCars, so the two sides of the
    // street differ on every page that has both.
    add(layer, {page % 2 ? boxyCar : smallCar, {.at = at, .tag = farCarTags + page}})
        .setColor(shade);
  }
}

void parkNearCars(SpriteBatch& objectBatch) {
  for (int page = firstNearCarPage; page <= lastParkingPage; ++page) {
    const Point at{page * pageWidth + nearCarX + lot(nearCarSpread), kerbY};
    cut(objectBatch, page % 2 ? smallCarRect : boxyCarRect, {at});
  }
}

void layCentreLine(Node& layer) {
  auto& centreLineBatch = layer.add<SpriteBatch>({.z = 1}, "OBJ_giantCenterLine-hd.png");
  // Nearest sampling takes single texels without blending, so the edge of a piece does not mix
  // with what lies beside it in the texture.
  centreLineBatch.texture()->useNearestSampling();
  // The end is included, and these whole numbers add up exactly as floats: (3840 + 384) / 192
  // gives 22 steps and thus 23 pieces.
  for (float x = centreLineStart; x <= centreLineEnd; x += centreLineStep) {
    cut(centreLineBatch, centreLineRect, {{x, 0}});
  }
}

Node& addVehicle(Node& layer, std::string_view file, Point at) {
  return layer.add<Sprite>(Stand{.at = at, .size = vehicleSize}.placement(), file);
}

Action drive(float trip) { return act::moveBy(tripSeconds, design::point(trip, 0)); }

Action othersTurn() { return act::delay(tripSeconds); }

// The wait comes last here and first in iceCarAni, and it is as long as a drive, so one vehicle
// moves while the other stands. The trip is relative, so without putAt each round would begin 4000
// farther on.
void truckCarAni(Node& giantTruck) {
  giantTruck.run(
      act::forever(act::sequence({drive(truckTrip), putAt(giantTruck, truckStart), othersTurn()})));
}

void iceCarAni(Node& giantIce) {
  giantIce.run(
      act::forever(act::sequence({othersTurn(), drive(vanTrip), putAt(giantIce, vanStart)})));
}

void raisePoles(SpriteBatch& objectBatch) {
  for (int page = firstPolePage; page < stretchCount; page += 2) {
    for (PolePiece piece : poleGroup) {
      // The loop takes each piece by value, so the shift touches a copy and every page starts
      // again from the table's own offsets.
      piece.stand.at.x += page * pageWidth;
      cut(objectBatch, piece.rect, piece.stand);
    }
  }
}

}  // namespace

GiantScenery::GiantScenery(const Ballpark& park) : birds_(park.layer, perches) {
  Node& layer = park.layer;
  parkFarCars(layer);
  layCentreLine(layer);
  truckCarAni(addVehicle(layer, "OBJ_giantTruck.png", truckStart));
  iceCarAni(addVehicle(layer, "OBJ_giantIce.png", vanFirstStart));
  SpriteBatch& objectBatch = addObjectBatch(layer, "giant_objCopy-hd.png");
  raisePoles(objectBatch);
  for (const Prop& prop : atThePlate) add(layer, prop);
  parkNearCars(objectBatch);
}
