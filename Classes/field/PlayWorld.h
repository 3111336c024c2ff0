#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "field/MyContactListener.h"
#include "field/Units.h"
#include "shell/Slot.h"

/// What a body is to the game.
enum class BodyRole {
  obstacle,  ///< The ball bounces off it and nothing more happens.
  backstop,
  ball,
  bat,
  landingStrip,
  curveColumn,
  homeRunSensor,
  niceHomeRunSensor,
  car,
  building,
  target,  ///< Scores by a rule of its mode's own.
};

struct BodyId {
  BodyRole role;
  int index = 0;  ///< Which column, car, building or target.
};

/// A point of the play layer in metres, and back.
b2Vec2 toWorld(engine::Point inLayer);
engine::Point toLayer(b2Vec2 metres);

/// What a shape is made of. A sensor only notices the ball, which passes through it.
struct Material {
  float density = 0;
  float friction = 0.2f;
  float restitution = 0;
  bool isSensor = false;
};

/// In metres from its body's position, and in radians.
struct Box {
  engine::Point halfSize;
  engine::Point centre;
  float angle = 0;
};

void addBox(b2Body& body, const Box& box, const Material& material);
/// A straight edge that is solid from both sides.
void addEdge(b2Body& body, b2Vec2 from, b2Vec2 to, const Material& material = {});
void addCircle(b2Body& body, float radius, const Material& material);
/// The round, dense and rough shape that the ball and the bat share.
void addGrippingCircle(b2Body& body, float radius, float restitution = 0);

/// The physics of a play layer. It knows what each of its bodies stands for, and the ball is the
/// only one that moves, so a step is summed up by the list of things that the ball is touching.
class PlayWorld {
 public:
  struct BodyDef {
    BodyId id;
    b2Vec2 position{0, 0};
    /// Gives the body a see-through picture in the layer, which goes when the body does.
    std::optional<Slot> marker;
    /// Outlasts the field resets.
    bool permanent = false;
  };

  explicit PlayWorld(engine::Node& layer);

  /// Makes a body without a shape: a dynamic one for the ball, a static one for anything else.
  b2Body& addBody(const BodyDef& def);
  /// Destroys the body, if there is one, and forgets it.
  void destroy(b2Body*& body);

  /// Destroys every body that is not permanent.
  void sweep();

  void step(float seconds);

  /// What the ball touches now, oldest contact first. It is a copy, so bodies may be destroyed
  /// while it is walked.
  std::vector<BodyId> ballContacts() const;

 private:
  struct Record {
    BodyId id;
    bool permanent;
    engine::Handle<> marker;
  };

  engine::Node& layer_;
  MyContactListener contactListener_;
  b2World world_;
  std::unordered_map<const b2Body*, Record> records_;
};
