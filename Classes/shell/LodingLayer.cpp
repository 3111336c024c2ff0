/*
 * Chains two timers on the splash sprite: the first swaps the picture and loads what the menu
 * needs, and the second puts the menu in this scene's place, about 2 + 1 = 3 seconds after the
 * start.
 */
#include "shell/LodingLayer.h"

#include "engine/scene/Director.h"
#include "shell/HostRequests.h"
#include "shell/MenuLayer.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {
constexpr float firstPictureSeconds = 2;
constexpr float secondPictureSeconds = 1;
}  // namespace

std::unique_ptr<Scene> LodingLayer::scene(const ModeScenes& modeScenes) {
  return sceneOf<LodingLayer>(modeScenes);
}

LodingLayer::LodingLayer(const ModeScenes& modeScenes)
    : modeScenes_(modeScenes), splash_(widgets::addBackdrop(*this, {}, "Default-568h@2x.png")) {
  hideAdmobJNI();
  splash_.after(firstPictureSeconds, [this] { replaceScene(); });
}

void LodingLayer::replaceScene() {
  splash_.setTexture(widgets::backdropPicture);
  // Done here, the loading falls into the second picture's time instead of holding up the menu's
  // construction.
  MenuLayer::loadPictures();
  splash_.after(secondPictureSeconds, [this] { replaceSceneGo(); });
}

void LodingLayer::replaceSceneGo() { director().replaceScene(MenuLayer::scene(modeScenes_)); }
