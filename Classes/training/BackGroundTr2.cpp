/*
 * Has `SkyStrip` draw the day sky with no further pages, then adds the clouds from a table. A new
 * cloud takes only a new row, with a tag of its own.
 */
#include "training/BackGroundTr2.h"

#include "engine/scene/Sprite.h"
#include "shell/Design.h"
#include "shell/Slot.h"

using namespace engine;

namespace {

struct Cloud {
  std::string_view frame;
  Point at;
  Slot slot;
};

constexpr Cloud clouds[] = {
    {"bg3-2-hd.png", {240, 250}, {1, 200}},
    {"bg3-3-hd.png", {60, 150}, {1, 300}},
};

constexpr int furtherPages = 0;

}  // namespace

BackGroundTr2::BackGroundTr2() : SkyStrip(daySky, furtherPages, {}) {
  for (const auto& [frame, at, slot] : clouds) {
    add<Sprite>(
        slot.with({.at = design::point(at), .anchor = anchors::bottomLeft, .scale = design::hd()}),
        pictures().frame(frame));
  }
}
