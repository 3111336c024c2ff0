/*
 * Draws the course and gives its objects solid outlines as the ball comes near. The layout's
 * indices tie it together: waiting_ holds those without an outline, and a body carries its index
 * so that object can find the entry again. approach builds outlines and strikes them off the list,
 * and reset fills the list again. reset destroys no bodies, so the world must have been swept by
 * then, or outlines would be built twice.
 */
#include "field/Course.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <numeric>

#include "engine/scene/Sprite.h"
#include "field/Units.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr int sceneryZ = 6;
constexpr float outlineRestitution = 0.25f;

/// A box in the air over the stands.
struct Sensor {
  BodyRole role;
  Box box;
};

constexpr Sensor HomeRunSensor{BodyRole::homeRunSensor,
                               {{1.4f, 4.5f}, {122.1875f, 9.0625f}, -0.8f}};
constexpr Sensor NiceHomeRunSensor{BodyRole::niceHomeRunSensor, {{0.7f, 6}, {125.625f, 19.0625f}}};

}  // namespace

Course::Course(Node& layer, PlayWorld& world, CourseLayout layout, bool& scrollerStopFlag)
    : layer_(layer),
      world_(world),
      layout_(std::move(layout)),
      scrollerStopFlag_(scrollerStopFlag) {
  reset();
}

void Course::creatObject() {
  for (const CourseObject& object : layout_) {
    layer_.add<Sprite>(
        {.at = design::point(object.at),
         .anchor = anchors::bottomLeft,
         .scale = {object.scale * design::hd(), object.scale * design::hdByHeight()},
         .z = sceneryZ,
         .tag = object.tag},
        object.fromSheet ? pictures().frame(object.picture) : pictures().whole(object.picture));
  }
}

void Course::approach(Point ball) {
  const auto near = [&](int index) { return layout_[index].window.contains(ball); };
  for (const int index : waiting_) {
    if (!near(index)) continue;
    buildOutline(index);
    if (layout_[index].outline == OutlineKind::creatStadium) buildHomeRunSensors();
    // The stadium is an obstacle and does not raise the flag; a car or a building does, and it
    // stays up until reset.
    if (layout_[index].role != BodyRole::obstacle) scrollerStopFlag_ = true;
  }
  // Uses the same test as the loop, so just the objects built above drop out. Erasing inside the
  // loop would upset its iteration.
  std::erase_if(waiting_, near);
}

void Course::reset() {
  scrollerStopFlag_ = false;
  waiting_.resize(layout_.size());
  std::iota(waiting_.begin(), waiting_.end(), 0);
  // Fixes the building order when several objects come near at once: by outline kind, and by
  // layout order within a kind.
  std::ranges::stable_sort(waiting_, {}, [this](int index) { return layout_[index].outline; });
}

void Course::buildOutline(int index) {
  const CourseObject& object = layout_[index];
  const Outline& outline = outlineOf(object.outline);
  // The horizontal origin is in design units and is divided, while originY goes in as it is. The
  // picture's own height is not used, so moving a picture up leaves its outline where it was.
  b2Body& body = world_.addBody(
      {.id = {object.role, index},
       .position = {(object.at.x + outline.originX) / unitsPerMetre, outline.originY}});

  // Joins neighbouring vertices, so n vertices give n - 1 edges. The outline stays open unless its
  // last vertex repeats the first.
  for (std::size_t end = 1; end < outline.vertices.size(); ++end) {
    const Outline::Vertex from = outline.vertices[end - 1];
    const Outline::Vertex to = outline.vertices[end];
    addEdge(body, {from.x, from.y}, {to.x, to.y}, {.restitution = outlineRestitution});
  }
}

void Course::buildHomeRunSensors() {
  for (const Sensor& sensor : {HomeRunSensor, NiceHomeRunSensor}) {
    // A sensor reports the ball passing through without deflecting it.
    addBox(world_.addBody({.id = {sensor.role}}), sensor.box, {.isSensor = true});
  }
}
