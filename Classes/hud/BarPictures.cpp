#include "hud/BarPictures.h"

#include "shell/Design.h"
#include "shell/Slot.h"

using namespace engine;

namespace {

constexpr Slot troughSlot{3, 3};
constexpr Slot sliceSlot{4, 4};
constexpr Slot tipSlot{4};

constexpr float troughY = 304;
constexpr float barY = 306;

constexpr BarPictures::Paint white{"tbar4-hd.png", "tbar3-hd.png"};
constexpr float flashSeconds = 0.03f;

Sprite& addPicture(Node& parent, Slot slot, float y, std::string_view file) {
  return parent.add<Sprite>(
      slot.with({.at = design::point(0, y), .anchor = anchors::bottomLeft, .scale = design::hd()}),
      file);
}

void flashPicture(Sprite& picture, std::string_view flashFile, std::string_view ownFile) {
  picture.setTexture(flashFile);
  picture.after(flashSeconds, [&picture, ownFile] { picture.setTexture(ownFile); });
}

}  // namespace

void BarPictures::addTrough(Node& parent) {
  Sprite& trough = addPicture(parent, troughSlot, troughY, "tbar0-hd.png");
  trough.setScaleX(design::width() / trough.size().width);
}

BarPictures::BarPictures(Node& parent, Paint paint)
    : paint_(paint),
      slice_(addPicture(parent, sliceSlot, barY, paint.slice)),
      tip_(addPicture(parent, tipSlot, barY, paint.tip)) {}

void BarPictures::stretch(float scaleX, float tipOverlap) {
  slice_.setScaleX(scaleX);
  tip_.setPosition(slice_.position() + Point{sliceWidth * scaleX - tipOverlap, 0});
}

void BarPictures::flash() {
  flashPicture(slice_, white.slice, paint_.slice);
  flashPicture(tip_, white.tip, paint_.tip);
}
