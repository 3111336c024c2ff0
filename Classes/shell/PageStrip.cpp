#include "shell/PageStrip.h"

#include "engine/gfx/Pictures.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/HostRequests.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {
constexpr float slideSeconds = 0.1f;
constexpr int arrowZ = 3;
}  // namespace

PageStrip::PageStrip() : ColorLayer(colors::black, 0, {1440, 320}) {
  setAnchor(anchors::bottomLeft);
  addArrows();
}

void PageStrip::addArrows() {
  constexpr float back = 0;
  constexpr float forward = 180;
  int tag = firstArrow;
  const auto addArrow = [&](float x, float rotation, widgets::Callback onPress) {
    widgets::addLoneButton(*this,
                           {.at = design::point(x, 30),
                            .scale = design::hd(),
                            .z = arrowZ,
                            .tag = tag++,
                            .rotation = rotation},
                           widgets::wholePicture(widgets::backArrowPicture), std::move(onPress));
  };
  const auto goNewMode = [this] { goToNextPage(); };
  const auto goNewModeBack = [this] {
    hideAdmobJNI();
    goToPreviousPage();
  };
  const auto goNewMode3Back = [this] { goToPreviousPage(); };

  addArrow(510, back, [this] { goMainMenu(); });
  addArrow(930, forward, goNewMode);
  addArrow(990, back, goNewModeBack);
  addArrow(1410, forward, goNewMode);
  addArrow(1470, back, goNewMode3Back);

  for (float x : {860.f, 1345.f}) {
    add<Sprite>({.at = design::point(x, 25), .anchor = anchors::bottomLeft, .scale = design::hd()},
                pictures().frame("mgm-hd.png"));
  }
}

void PageStrip::goToNextPage() { slide(act::moveBy(slideSeconds, {-design::width(), 0})); }

void PageStrip::goToPreviousPage() { slide(act::moveBy(slideSeconds, {design::width(), 0})); }

void PageStrip::goMainMenu() {
  hideAdmobJNI();
  slide(act::moveTo(slideSeconds, {0, 0}));
}

void PageStrip::slide(Action move) {
  gameApp().d1();
  run(act::sequence({std::move(move), act::call([this] { goStop(); })}));
  buttonDisable();
}

void PageStrip::setMenusEnabled(int first, int last, bool enabled) {
  for (int tag = first; tag <= last; ++tag) static_cast<Menu*>(child(tag))->setEnabled(enabled);
}
