/*
 * Shows a player's face as one cell of a sheet and squashes it when it changes. For cheering and
 * dismay, set schedules faceNormal, which brings back the stored mood two seconds after the
 * squash. Both check resultFlag, so a reaction that runs out late leaves the face of the result
 * screen alone.
 */
#include "match/Face.h"

#include "hud/Banners.h"
#include "match/MatchState.h"
#include "shell/Design.h"

using namespace engine;

namespace {

// In the order of FaceCell. The last two overlap their neighbours' clear margins.
constexpr Point faceCells[] = {{0, 0}, {84, 0}, {168, 0}, {0, 84}, {84, 84}, {164, 84}, {0, 164}};
constexpr float cellSide = 84;

constexpr Scale changeSquash{1.5f, 0.75f};
constexpr Scale bounceSquash{1.3f, 0.8f};
constexpr float squashStep = 0.1f;
constexpr float snapSeconds = 0.01f;
constexpr float reactionSeconds = 2;

Rect rectOf(FaceCell cell) {
  const Point origin = faceCells[static_cast<int>(cell)];
  return {origin.x, origin.y, cellSide, cellSide};
}

Action settle(float seconds = snapSeconds) { return act::scaleTo(seconds, design::hd()); }

}  // namespace

Face::Face() : Sprite(sheet, rectOf(FaceCell::neutral)) { setScale(design::hd()); }

void Face::show(FaceCell cell) { setRect(rectOf(cell)); }

void Face::reset() {
  mood_ = FaceCell::neutral;
  show(mood_);
  run(settle());
}

void Face::set(FaceCell cell) {
  if (resultFlag) return;
  show(cell);
  // An earlier reaction must end here, or its faceNormal would cut the new one short. It may stop
  // in mid-squash, so settle restores the scale.
  stopActions();
  run(settle());
  const Action squash = banners::pulse(squashStep, changeSquash);
  if (cell == FaceCell::cheering || cell == FaceCell::dismayed) {
    run(act::sequence({squash, settle(squashStep), act::delay(reactionSeconds),
                       act::call([this] { faceNormal(); })}));
  } else {
    mood_ = cell;
    run(act::sequence({squash, settle()}));
  }
}

void Face::bounce() {
  run(settle());
  run(act::sequence({banners::pulse(squashStep, bounceSquash), settle()}));
}

void Face::faceNormal() {
  if (!resultFlag) show(mood_);
}
