/*
 * Draws a bar from a stretchable slice and a tip that keeps its shape. `stretch` sets the length
 * and moves the tip along, and `flash` swaps both textures for a moment without touching either.
 */
#include "hud/BarPictures.h"

#include "shell/Design.h"
#include "shell/Slot.h"

using namespace engine;

namespace {

constexpr Slot troughSlot{3, 3};
constexpr int barZ = 4;

constexpr float troughY = 304;
constexpr float barY = 306;

constexpr BarPictures::Paint white{"tbar4-hd.png", "tbar3-hd.png"};
constexpr float flashSeconds = 0.03f;

Sprite& addPicture(Node& parent, Slot slot, float y, std::string_view file) {
  return parent.add<Sprite>(
      slot.with({.at = design::point(0, y), .anchor = anchors::bottomLeft, .scale = design::hd()}),
      file);
}

}  // namespace

// Gives the `scaleX` for `stretch` at which the slice alone is `length` design units wide.
float BarPictures::scaleFor(float length) { return design::x(length) / sliceWidth; }

void BarPictures::addTrough(Node& parent) {
  Sprite& trough = addPicture(parent, troughSlot, troughY, "tbar0-hd.png");
  trough.setScaleX(design::width() / trough.size().width);
}

BarPictures::BarPictures(Node& parent, Paint paint, Tags tags)
    : paint_(paint),
      slice_(addPicture(parent, {barZ, tags.slice}, barY, paint.slice)),
      tip_(addPicture(parent, {barZ, tags.tip}, barY, paint.tip)) {}

void BarPictures::stretch(float scaleX, float tipOverlap) {
  slice_.setScaleX(scaleX);
  // The slice is anchored at its left edge, so its scaled width leads to its right end. The
  // overlap pulls the tip back over it.
  tip_.setPosition(slice_.position() + Point{sliceWidth * scaleX - tipOverlap, 0});
}

void BarPictures::flash() {
  slice_.setTexture(white.slice);
  tip_.setTexture(white.tip);
  slice_.after(flashSeconds, [this] { barActionEnd(); });
}

void BarPictures::barActionEnd() {
  // Restoring from `paint_` rather than from the textures found before a flash brings the right
  // colours back even when flashes overlap.
  slice_.setTexture(paint_.slice);
  tip_.setTexture(paint_.tip);
}
