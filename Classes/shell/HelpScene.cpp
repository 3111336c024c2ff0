/*
 * Shows one tall picture in a scrolling list of a single cell, with a back button that plays the
 * press sound, pops the scene and then drops the textures no longer in use.
 */
#include "shell/HelpScene.h"

#include "engine/gfx/Pictures.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "shell/CustomTableViewCell.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

enum Z { backdropZ = -1, backZ = 1 };
enum Tag { backTag = 1, pictureTag = 123 };

// The list scrolls over this height, so it has to suit the picture that makeCell loads.
constexpr float pictureHeight = 2048;

std::unique_ptr<Node> makeCell(int /*index*/) {
  auto cell = std::make_unique<CustomTableViewCell>();
  cell->add<Sprite>({.anchor = anchors::bottomLeft, .tag = pictureTag}, "image001.png");
  return cell;
}

}  // namespace

std::unique_ptr<Scene> HelpScene::scene() { return sceneOf<HelpScene>(); }

HelpScene::HelpScene() {
  add<ColorLayer>({.anchor = anchors::bottomLeft, .z = backdropZ}, colors::black);
  widgets::addBackdrop(*this, {.z = backdropZ, .opacity = widgets::screenBackdropOpacity});
  widgets::addBackButton(*this, {backZ, backTag}, [this] { closeMenuCallBack(); });
  add<ListView>({.at = {120, 0}}, ListSettings{.size = size(),
                                               .cellSize = {design::width(), pictureHeight},
                                               .cellCount = 1,
                                               .makeCell = makeCell});
}

void HelpScene::closeMenuCallBack() {
  gameApp().d1();
  director().popScene();
  // This comes last because the scene itself uses the tall picture for as long as it lives.
  pictures().dropUnusedTextures();
}
