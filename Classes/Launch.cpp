/*
 * Hands the scene functions of the modes to LodingLayer, so that the shell starts them without
 * knowing their classes, and lets a host look up entry points and numbers by name. A number found
 * this way is the game's own variable and not a copy, so writing through the pointer changes the
 * running game.
 */
#include "Launch.h"

#include <algorithm>

#include "added/AddedState.h"
#include "added/newGameLayer.h"
#include "classic/ClassicState.h"
#include "classic/GameLayer.h"
#include "match/MatchMessages.h"
#include "match/MatchState.h"
#include "match/MultiGameLayer.h"
#include "moon/GameLayerMoon.h"
#include "moon/MoonState.h"
#include "shell/GameApp.h"
#include "shell/LodingLayer.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "training/GameLayerTr.h"

using namespace engine;

namespace {

struct NamedNumber {
  std::string_view name;
  int* variable;
};

// A name here must not also be a saved number: findNumber asks the saved ones first, so this entry
// would never be reached.
constexpr NamedNumber unsavedNumbers[]{
    {"gamemode", &gamemode},     {"levelStep", &levelStep}, {"BallType", &BallType},
    {"score", &score},           {"scoreMoon", &scoreMoon}, {"scoreNew", &scoreNew},
    {"scoreMulti", &scoreMulti},
};

ModeScenes modeScenes() {
  return {.classic = GameLayer::scene,
          .moon = GameLayerMoon::scene,
          .training = GameLayerTr::scene,
          .added = newGameLayer::scene,
          .match = MultiGameLayer::scene};
}

}  // namespace

std::unique_ptr<Application> makeGame() {
  // The lambda puts off building the first scene until it is called; only the GameApp is made
  // here.
  return std::make_unique<GameApp>([] { return LodingLayer::scene(modeScenes()); });
}

const EntryPoint* findEntryPoint(std::string_view name) {
  // On a name that is in both tables the shell's entry wins, because its table is searched first.
  for (const std::span<const EntryPoint> table : {shellEntryPoints(), matchEntryPoints()}) {
    const auto found = std::ranges::find(table, name, &EntryPoint::name);
    if (found != table.end()) return &*found;
  }
  return nullptr;
}

int* findNumber(std::string_view name) {
  if (const SavedNumber* saved = findSavedNumber(name)) return saved->variable;
  const auto found = std::ranges::find(unsavedNumbers, name, &NamedNumber::name);
  return found == std::end(unsavedNumbers) ? nullptr : found->variable;
}
