/*
 * Lays clouds, islands, a whale and a ship over the pages of a sky strip. The first page gets a
 * fixed arrangement, both at construction and after the pages are cleared, while each page built
 * later draws its arrangement at random. One draw picks the cloud set and with it the ship, and a
 * second shifts whale and ship together. Every piece of decor passes through `addDecor`, which
 * places it relative to its page and hands it to `keepForFlight`. The rainbow takes no part in
 * this and hangs on its own handle.
 */
#include "hud/FarScenery.h"

#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr int farPageCount = 20;

struct CloudSet {
  std::string_view high;
  std::string_view low;
};

constexpr CloudSet cloudSets[] = {
    {"bg3-2-hd.png", "bg3-3-hd.png"},
    {"bg3-4-hd.png", "bg3-5-hd.png"},
    {"bg3-2-hd.png", "bg3-5-hd.png"},
    {"bg3-3-hd.png", "bg3-4-hd.png"},
};
constexpr Point highCloudPlace{240, 250};
constexpr Point lowCloudPlace{60, 150};

constexpr float horizon = 97;

/// On a page an island is shifted right by lot, and is there only for some of the shifts.
struct Island {
  std::string_view frame;
  float x;
  Slot slot;
  int leastShift;
  int mostShift;
};

// Draws run from 0 to 89, so the second island, whose range ends at 90, shows for every shift from
// 50 up.
constexpr int islandShifts = 90;
constexpr Island islands[] = {
    {"bg1-u-is1-hd.png", 20, {5, 34}, 0, 50},
    {"bg1-u-is2-hd.png", 200, {5, 35}, 50, islandShifts},
    {"bg1-u-is3-hd.png", 360, {5, 36}, 0, 80},
};

// The whale and the ship are shifted together, and the shift decides which of them is seen.
constexpr std::string_view whaleFrame = "bg1-u-go-hd.png";
constexpr Point homeWhalePlace{400, 70};
constexpr Point whalePlace{300, 70};
constexpr Point shipPlace{100, 50};
constexpr int seaShifts = 150;
constexpr int shipLifts = 20;
// On a page that is not ahead, shifts of 30 to 40 show whale and ship together; below that there
// is only the whale, above it only the ship.
constexpr int mostWhaleShift = 40;
constexpr int leastShipShift = 30;
constexpr int mostShipShiftAhead = 130;

constexpr Point rainbowPlace{360, horizon};
constexpr std::uint8_t rainbowOpacity = 140;

constexpr Slot rainbowSlot{4, 39};
constexpr Slot whaleSlot{6, 37};
constexpr Slot shipSlot{6, 38};
constexpr Slot highCloudSlot{7, 31};
constexpr Slot lowCloudSlot{7, 32};

Point shifted(Point place, int right, int up = 0) {
  return place + Point{static_cast<float>(right), static_cast<float>(up)};
}

}  // namespace

FarScenery::FarScenery(const Settings& settings)
    : SkyStrip(settings.sky, farPageCount, settings.motion), fleetAhead_(settings.fleetAhead) {
  addHomeDecor();
  showRainbow(settings.rainbow);
}

void FarScenery::showRainbow(bool shown) {
  // Removing the old rainbow first keeps a repeated call from stacking a second one.
  rainbow_.remove();
  if (!shown) return;
  rainbow_ = add<Sprite>(rainbowSlot.with({.at = design::point(rainbowPlace),
                                           .anchor = anchors::bottomLeft,
                                           .scale = design::xFactor(),
                                           .opacity = rainbowOpacity}),
                         pictures().frame("bg1-u-rbw-hd.png"));
}

void FarScenery::enteredStage() { seedRandomFromClock(); }

void FarScenery::buildPage(PageWalk::Page page) {
  SkyStrip::buildPage(page);
  // The same number later indexes a `Fleet`, which has four entries, so a new cloud set needs a
  // ship in every fleet too.
  const int set = randomBelow(std::size(cloudSets));
  addClouds(page.index, set);
  addIslands(page.index);
  addSeafarers(page, set);
}

void FarScenery::clearPages() {
  SkyStrip::clearPages();
  addHomeDecor();
}

void FarScenery::addHomeDecor() {
  addClouds(0, 0);
  for (const Island& island : islands) addDecor(island.frame, 0, {island.x, horizon}, island.slot);
  addDecor(whaleFrame, 0, homeWhalePlace, whaleSlot);
  addDecor(firstFleet[0], 0, shipPlace, shipSlot);
}

void FarScenery::addClouds(int page, int set) {
  addDecor(cloudSets[set].high, page, highCloudPlace, highCloudSlot).setOpacity(sky().cloudOpacity);
  addDecor(cloudSets[set].low, page, lowCloudPlace, lowCloudSlot).setOpacity(sky().cloudOpacity);
}

void FarScenery::addIslands(int page) {
  for (const Island& island : islands) {
    // Each island draws its own shift. A shift of 60 hides the first island, and shows the second
    // at x 260 and the third at x 420.
    const int shift = randomBelow(islandShifts);
    addDecor(island.frame, page, shifted({island.x, horizon}, shift), island.slot)
        .setVisible(shift >= island.leastShift && shift <= island.mostShift);
  }
}

void FarScenery::addSeafarers(PageWalk::Page page, int set) {
  const int shift = randomBelow(seaShifts);
  const int lift = randomBelow(shipLifts);
  // Whale and ship are added even when the shift hides them, so a page has the same pieces
  // whatever was drawn.
  addDecor(whaleFrame, page.index, shifted(whalePlace, shift), whaleSlot)
      .setVisible(!page.ahead && shift <= mostWhaleShift);

  const Fleet& fleet = page.ahead ? fleetAhead_ : firstFleet;
  addDecor(fleet[set], page.index, shifted(shipPlace, shift, lift), shipSlot)
      .setVisible(page.ahead ? shift <= mostShipShiftAhead : shift >= leastShipShift);
}

Node& FarScenery::addDecor(std::string_view frame, int page, Point at, Slot slot) {
  // The corner is added after `design::point` has converted the place, so a place means the same
  // spot on every page.
  const Point pageCorner{static_cast<float>(page) * design::width(), 0};
  Node& decor = add<Sprite>(slot.with({.at = pageCorner + design::point(at),
                                       .anchor = anchors::bottomLeft,
                                       .scale = design::hd()}),
                            pictures().frame(frame));
  keepForFlight(decor);
  return decor;
}
