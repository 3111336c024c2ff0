/*
 * Wraps the Box2D world and keeps a record for each body of what it means to the game. A body is
 * made by `addBody`, gets its shape from one of the free functions and leaves through `destroy`,
 * which keeps `records_` in step with the world. `sweep` and `ballContacts` depend on that, since
 * `at` throws for a body without a record. The listener gathers contacts during `step`, and
 * `ballContacts` turns them into game terms afterwards.
 */
#include "field/PlayWorld.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <utility>

#include "engine/scene/Sprite.h"
#include "shell/Design.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

constexpr float gravity = 10;
constexpr int solverIterations = 8;

void addShape(b2Body& body, const b2Shape& shape, const Material& material) {
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.density = material.density;
  fixture.friction = material.friction;
  fixture.restitution = material.restitution;
  fixture.isSensor = material.isSensor;
  // Box2D copies the shape, so the callers can pass one from their own stack.
  body.CreateFixture(&fixture);
}

}  // namespace

b2Vec2 toWorld(Point inLayer) {
  // Takes out the window's stretch first, then the scale. With an x factor of 2, a layer x of 200
  // stands for 100 units, which are then divided into metres.
  return {inLayer.x / design::xFactor() / unitsPerMetre,
          inLayer.y / design::yFactor() / unitsPerMetre};
}

Point toLayer(b2Vec2 metres) {
  return design::point(metres.x * unitsPerMetre, metres.y * unitsPerMetre);
}

void addBox(b2Body& body, const Box& box, const Material& material) {
  b2PolygonShape shape;
  shape.SetAsBox(box.halfSize.x, box.halfSize.y, {box.centre.x, box.centre.y}, box.angle);
  addShape(body, shape, material);
}

void addEdge(b2Body& body, b2Vec2 from, b2Vec2 to, const Material& material) {
  b2EdgeShape shape;
  shape.SetTwoSided(from, to);
  addShape(body, shape, material);
}

void addCircle(b2Body& body, float radius, const Material& material) {
  b2CircleShape shape;
  shape.m_radius = radius;
  addShape(body, shape, material);
}

void addGrippingCircle(b2Body& body, float radius, float restitution) {
  // The density gives mass to the ball alone, as a static body such as the bat has none.
  addCircle(body, radius, {.density = 3, .friction = 3, .restitution = restitution});
}

PlayWorld::PlayWorld(Node& layer) : layer_(layer), world_({0, -gravity}) {
  // The world keeps just a pointer, so the listener is declared before `world_` and outlives it.
  world_.SetContactListener(&contactListener_);
}

b2Body& PlayWorld::addBody(const BodyDef& def) {
  b2BodyDef bodyDef;
  // Box2D makes no contacts between two static bodies, so each contact has the ball on one side.
  // `ballContacts` relies on this.
  bodyDef.type = def.id.role == BodyRole::ball ? b2_dynamicBody : b2_staticBody;
  bodyDef.position = def.position;
  b2Body& body = *world_.CreateBody(&bodyDef);

  Record& record = records_[&body] = {def.id, def.permanent};
  if (def.marker) record.marker = layer_.add<Sprite>(def.marker->with(), widgets::clearPicture);
  return body;
}

void PlayWorld::destroy(b2Body*& body) {
  if (!body) return;
  records_.at(body).marker.remove();
  records_.erase(body);
  // Nulls the caller's pointer, so that a second call does nothing. Box2D forbids destroying
  // bodies during a step, so call this between steps.
  world_.DestroyBody(std::exchange(body, nullptr));
}

void PlayWorld::sweep() {
  for (b2Body* next = world_.GetBodyList(); next;) {
    // The next body is fetched first, because the links of a destroyed one can no longer be
    // followed.
    b2Body* body = std::exchange(next, next->GetNext());
    if (!records_.at(body).permanent) destroy(body);
  }
}

// The same count serves for the velocity and the position iterations.
void PlayWorld::step(float seconds) { world_.Step(seconds, solverIterations, solverIterations); }

std::vector<BodyId> PlayWorld::ballContacts() const {
  std::vector<BodyId> touched;
  for (const MyContact& contact : contactListener_.contacts()) {
    const BodyId first = records_.at(contact.fixtureA->GetBody()).id;
    const BodyId second = records_.at(contact.fixtureB->GetBody()).id;
    // Box2D may list the pair either way round, so a column and the ball give the column in both
    // cases.
    touched.push_back(first.role == BodyRole::ball ? second : first);
  }
  return touched;
}
