/*
 * Turns plain descriptions of scenery into sprites under a given parent. A Stand supplies the
 * placement, a named or numbered frame supplies the picture, and addMoving sets a loop's endless
 * animation going on the sprite that addAtRest makes.
 */
#include "added/Props.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "shell/Design.h"
#include "shell/Slot.h"

using namespace engine;

namespace props {
namespace {

constexpr Slot objectBatchSlot{1, 13};

}  // namespace

// `stretched` changes only the vertical factor; `size` multiplies both, so a size of 2 doubles
// width and height alike.
Placement Stand::placement() const {
  const Scale scale{size * design::hd(), size * (stretched ? design::hdByHeight() : design::hd())};
  return {.at = design::point(at), .anchor = anchor, .scale = scale, .z = z, .tag = tag};
}

Frame FrameLoop::frame(int number) const {
  return pictures().frame(fmt::format("ANI_{}_{}-hd.png", name, number));
}

Action FrameLoop::forever() const {
  std::vector<Frame> frames;
  // Frame numbers start at 1, so a frameCount of 3 plays 1, 2, 3.
  for (int number = 1; number <= frameCount; ++number) frames.push_back(frame(number));
  return act::forever(act::animate(std::move(frames), secondsPerFrame));
}

Sprite& add(Node& parent, const Prop& prop) {
  return parent.add<Sprite>(prop.stand.placement(), pictures().frame(prop.frame));
}

Sprite& addAtRest(Node& parent, const FrameLoop& loop, const Stand& stand) {
  return parent.add<Sprite>(stand.placement(), loop.frame(1));
}

Sprite& addMoving(Node& parent, const FrameLoop& loop, const Stand& stand) {
  Sprite& sprite = addAtRest(parent, loop, stand);
  sprite.run(loop.forever());
  return sprite;
}

SpriteBatch& addObjectBatch(Node& layer, std::string_view picture) {
  return layer.add<SpriteBatch>(objectBatchSlot.with(), picture);
}

Sprite& cut(SpriteBatch& batch, Rect rect, const Stand& stand) {
  return batch.addSprite(stand.placement(), rect);
}

float lot(int limit) { return static_cast<float>(randomBelow(limit)); }

// The action keeps a reference to the node, which must outlive it, but its own copy of the place.
Action putAt(Node& node, Point place) {
  return act::call([&node, place] { node.setPosition(design::point(place)); });
}

}  // namespace props
