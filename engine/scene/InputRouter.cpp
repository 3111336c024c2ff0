/*
 * Offers a new touch to the overlay's controls, then to the scene's, and remembers the one that
 * takes it as the keeper of that finger. Later moves go to the keeper, or to the enabled layers if
 * there is none. Receivers are tested again just before each call, as an earlier handler may have
 * taken them off stage.
 */
#include "engine/scene/InputRouter.h"

#include "engine/gfx/Viewport.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

/// In drawing order. Receivers are gathered first because their handlers may change the tree.
template <class T, class Wanted>
std::vector<T*> gather(Node& root, Wanted wanted) {
  std::vector<T*> found;
  root.visit([&](Node& node) {
    if (T* receiver = dynamic_cast<T*>(&node); receiver && std::invoke(wanted, *receiver)) {
      found.push_back(receiver);
    }
  });
  return found;
}

Control* findKeeper(Node& root, const Touch& touch) {
  auto controls = gather<Control>(root, &Control::shown);
  // Drawing order has the topmost last, so it is reversed; the stable sort then puts menus first
  // and keeps that order within each rank.
  std::ranges::reverse(controls);
  std::ranges::stable_sort(controls, {}, &Control::rank);
  for (Control* control : controls) {
    if (control->onStage() && control->takeTouch(touch)) return control;
  }
  return nullptr;
}

void tellLayers(Node& scene, void (Layer::*handler)(const Touch&), const Touch& touch) {
  for (Layer* layer : gather<Layer>(scene, &Layer::touchEnabled)) {
    if (layer->onStage() && layer->touchEnabled()) (layer->*handler)(touch);
  }
}

}  // namespace

void InputRouter::touch(Node& scene, Node& overlay, Touch::Phase phase, int finger, Point at) {
  if (phase == Touch::Phase::began) return begin(scene, overlay, {finger, at, at});

  const auto down = fingers_.find(finger);
  if (down == fingers_.end()) return;
  const Touch touch{finger, at, down->second.at};
  // Copied, because erasing the finger destroys the entry. The entry is brought up to date before
  // any handler runs.
  const auto keeper = down->second.keeper;
  const bool ended = phase == Touch::Phase::ended;
  down->second.at = at;
  if (ended) fingers_.erase(down);

  if (!keeper) {
    tellLayers(scene, ended ? &Layer::touchEnded : &Layer::touchMoved, touch);
  } else if (*keeper) {
    ended ? (*keeper)->releaseTouch(touch) : (*keeper)->dragTouch(touch);
  }
}

void InputRouter::begin(Node& scene, Node& overlay, const Touch& touch) {
  const Rect designArea{0, 0, windowSize().width, windowSize().height};
  // A touch that begins outside the design area leaves no entry, so its later moves are ignored. A
  // finger already down keeps its first keeper.
  if (!designArea.contains(touch.at) || fingers_.contains(touch.finger)) return;

  Control* keeper = findKeeper(overlay, touch);
  if (!keeper) keeper = findKeeper(scene, touch);
  if (keeper) {
    fingers_[touch.finger] = {touch.at, Handle(*keeper)};
  } else {
    fingers_[touch.finger] = {touch.at};
    tellLayers(scene, &Layer::touchBegan, touch);
  }
}

void InputRouter::backKey(Node& scene) {
  for (Layer* layer : gather<Layer>(scene, &Layer::backKeyEnabled)) {
    if (layer->onStage()) layer->backKeyPressed();
  }
}

}  // namespace engine
