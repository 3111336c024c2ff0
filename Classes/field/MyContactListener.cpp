/*
 * Appends a pair when its contact begins and erases the first equal pair when it ends; an end
 * without a recorded pair changes nothing.
 */
#include "field/MyContactListener.h"

#include <box2d/b2_contact.h>

#include <algorithm>

void MyContactListener::BeginContact(b2Contact* contact) {
  contacts_.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
}

void MyContactListener::EndContact(b2Contact* contact) {
  const MyContact ended{contact->GetFixtureA(), contact->GetFixtureB()};
  const auto recorded = std::ranges::find(contacts_, ended);
  if (recorded != contacts_.end()) contacts_.erase(recorded);
}
