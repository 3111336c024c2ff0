/*
 * Builds five target boxes side by side at ground level and turns the first touch of one into a
 * score. Each body carries its zone's index in its id, so a touch leads straight back to the table
 * row that holds the label, the result code and the place of the light. The scored flag joins
 * touch and reset: once it is set, further touches are passed over until the field is cleared. The
 * boxes are made once, in the constructor, while the sign and the tips wait for start.
 */
#include "added/BuntZones.h"

#include "engine/scene/Sprite.h"
#include "field/BonusLabel.h"
#include "field/FlightCloser.h"
#include "field/FlightState.h"
#include "field/LandingStrip.h"
#include "field/PlayWorld.h"
#include "field/Units.h"
#include "hud/Banners.h"
#include "hud/CounterCopies.h"
#include "hud/GameNotices.h"
#include "hud/HitResultCode.h"
#include "shell/Design.h"

using namespace engine;

namespace {

using enum HitResultCode;

struct BuntZone {
  int tag;
  float x;
  Color color;
  std::string_view label;
  HitResultCode code;
  float restitution = 0.3f;
};

// The centres lie 60 apart and a box reaches 30 to either side, so the five meet without a gap
// from 790 to 1090. The order counts, since a body's index is its place in this table.
constexpr BuntZone zones[] = {
    {111, 820, {12, 255, 0}, "+200", buntOuterZone},
    {112, 880, {252, 255, 0}, "+400", buntMiddleZone},
    {113, 940, {255, 0, 0}, "+1000", buntCentreZone},
    {114, 1000, {252, 255, 0}, "+400", buntMiddleZone},
    {115, 1060, {12, 255, 0}, "+200", buntOuterZone, 0.4f},
};
constexpr float zoneY = 10;
constexpr float zoneHalfSide = 30;
constexpr float zoneFriction = 0.3f;

constexpr Slot pointsSlot{116, 116};
constexpr float pointsY = zoneY + 100;
constexpr float lightY = 30;
constexpr float lightScale = 2;

constexpr Point herePlace{940, 250};
constexpr Point arrowPlace{940, 180};

struct Tip {
  std::string_view text;
  banners::Style style;
};
constexpr Tip tips[] = {
    {"Tip: No Flick!", {.at = {250, 190}, .size = 0.7f, .slot = {141, 141}}},
    {"Stop bat and wait for the ball to come.",
     {.at = {250, 160}, .size = 0.5f, .slot = {142, 142}}},
};
constexpr float tipPulseStep = 0.2f;
constexpr float tipHold = 2.5f;

Action buntScoreEnd() { return act::removeAfter(bonusLabelSeconds); }

Action tipRemove() { return act::removeAfter(tipHold); }

void addZone(const Ballpark& park, int index) {
  const BuntZone& zone = zones[index];
  b2Body& body = park.world.addBody({.id = {BodyRole::target, index},
                                     .position = {zone.x / unitsPerMetre, zoneY / unitsPerMetre},
                                     .permanent = true});
  addBox(body, {{zoneHalfSide / unitsPerMetre, zoneHalfSide / unitsPerMetre}},
         {.friction = zoneFriction, .restitution = zone.restitution});
  // What the player sees is the scenery's board.
  park.layer.add<Sprite>({.at = design::point(zone.x, zoneY),
                          .scale = design::hd(),
                          .tag = zone.tag,
                          .color = zone.color,
                          .visible = false},
                         "boardTest-hd.png");
}

void lightUp(Node& layer, const BuntZone& zone) {
  showBonusLabel(layer,
                 pointsSlot.with({.at = design::point(zone.x, pointsY), .scale = design::hd()}),
                 zone.label);
  Node& boardLight = layer.add<Sprite>({.at = design::point(zone.x, lightY),
                                        .anchor = anchors::bottom,
                                        .scale = lightScale * design::hd()},
                                       "OBJ_buntBoardLight.png");
  // The light takes itself away after bonusLabelSeconds, so no handle to it is kept.
  boardLight.run(buntScoreEnd());
}

}  // namespace

BuntZones::BuntZones(const Ballpark& park) : park_(park) {
  for (int index = 0; index < std::ssize(zones); ++index) addZone(park, index);
}

void BuntZones::start() {
  addSign();
  addTips();
}

// A ball that has come down to the ground can only roll against a zone's side, which is no score.
void BuntZones::touch(const BodyId& body) {
  // The role is tested before the index is used, because only a target's index is a row of zones.
  if (body.role != BodyRole::target || buntScoredFlag_ || park_.strip.laid()) return;
  const BuntZone& zone = zones[body.index];
  notifications().post(notice::downball, static_cast<int>(zone.code));
  // The sign is put up in start alone and reset does not bring it back, so a score in a later
  // flight calls remove on handles whose nodes have already gone.
  hereLabel_.remove();
  hereArrow_.remove();
  lightUp(park_.layer, zone);
  countTowardsMilestones(AbuntCounterCopy, notice::achieveMent);
  // One assignment sets both flags. Of the two, reset in this class clears only its own; the
  // camera flag belongs to the shared FlightState.
  buntScoredFlag_ = park_.flight.cameraStopFlag = true;
  park_.closer.closeAfter();
}

void BuntZones::addSign() {
  hereLabel_ = banners::add(park_.layer, {.at = herePlace}, "HERE");
  hereArrow_ = park_.layer.add<Sprite>({.at = design::point(arrowPlace), .scale = design::hd()},
                                       pictures().frame("ObJ_arrow-hd.png"));
  hereLabel_->run(banners::bob());
  hereArrow_->run(banners::bob());
}

void BuntZones::addTips() {
  for (const Tip& tip : tips) {
    // Pulse and removal run in sequence, so the hold of 2.5 seconds is counted from the end of the
    // pulse.
    banners::add(park_.layer, tip.style, tip.text)
        .run(act::sequence({banners::pulse(tipPulseStep), tipRemove()}));
  }
}
