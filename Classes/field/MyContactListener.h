#pragma once

#include <box2d/b2_world_callbacks.h>

#include <vector>

/// Two fixtures that touch, in the order in which the world named them.
struct MyContact {
  b2Fixture* fixtureA;
  b2Fixture* fixtureB;

  bool operator==(const MyContact&) const = default;
};

/// Keeps the list of fixture pairs that are touching now, oldest first. The world cannot be
/// changed from inside its step, so the game reads this list afterwards.
class MyContactListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  const std::vector<MyContact>& contacts() const { return contacts_; }

 private:
  std::vector<MyContact> contacts_;
};
