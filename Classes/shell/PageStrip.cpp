/*
 * Shows the menu's pages by moving the whole strip sideways. Every arrow ends in `slide`, which
 * switches off the page menus and arrows, runs the move and switches them on again when it is
 * done. The menus are found by tag, so the tags of pages and arrows must each stay an unbroken
 * range.
 */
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
constexpr int firstArrowTag = 9;
constexpr int lastArrowTag = 13;
}  // namespace

PageStrip::PageStrip() : ColorLayer(colors::black, 0, {1440, 320}) {
  setAnchor(anchors::bottomLeft);
  addArrows();
}

void PageStrip::addArrows() {
  constexpr float back = 0;
  constexpr float forward = 180;
  // Tags are handed out in this order, from `firstArrowTag` 9 to `lastArrowTag` 13. With another
  // arrow, `lastArrowTag` has to grow too, or that arrow stays active during a slide.
  constexpr struct {
    float x;
    float rotation;
    void (PageStrip::*target)();
  } arrows[] = {{510, back, &PageStrip::goMainMenu},
                {930, forward, &PageStrip::goNewMode},
                {990, back, &PageStrip::goNewModeBack},
                {1410, forward, &PageStrip::goNewMode3},
                {1470, back, &PageStrip::goNewMode3Back}};

  int tag = firstArrowTag;
  for (const auto& [x, rotation, target] : arrows) {
    widgets::addLoneButton(*this,
                           {.at = design::point(x, 30),
                            .scale = design::hd(),
                            .z = arrowZ,
                            .tag = tag++,
                            .rotation = rotation},
                           pictures().whole(widgets::backArrowPicture),
                           std::bind_front(target, this));
  }

  // The word "MORE" beside each forward arrow.
  for (float x : {860.f, 1345.f}) {
    add<Sprite>({.at = design::point(x, 25), .anchor = anchors::bottomLeft, .scale = design::hd()},
                pictures().frame("mgm-hd.png"));
  }
}

void PageStrip::goToNextPage() { slide(act::moveBy(slideSeconds, {-design::width(), 0})); }

void PageStrip::goToPreviousPage() { slide(act::moveBy(slideSeconds, {design::width(), 0})); }

// Moves to a fixed position, unlike the other arrows, which shift the strip by one screen width
// from where it stands.
void PageStrip::goMainMenu() {
  hideAdmobJNI();
  slide(act::moveTo(slideSeconds, {0, 0}));
}

void PageStrip::goNewModeBack() {
  hideAdmobJNI();
  goToPreviousPage();
}

// The page moves are relative, so a second tap during a slide would add another shift and could
// leave the strip between pages. Note that the end of a slide enables all these menus, even one
// that was switched off through `setMenuEnabled` before.
void PageStrip::slide(Action move) {
  gameApp().d1();
  run(act::sequence({std::move(move), act::call([this] { goStop(); })}));
  buttonDisable();
}

// `tag` must belong to an existing child that is a `Menu`, as the cast doesn't check it.
void PageStrip::setMenuEnabled(int tag, bool enabled) {
  static_cast<Menu*>(child(tag))->setEnabled(enabled);
}

void PageStrip::setPagesEnabled(bool enabled) {
  for (int tag = frontMenu; tag <= trainingMenu; ++tag) setMenuEnabled(tag, enabled);
}

void PageStrip::setPagesAndArrowsEnabled(bool enabled) {
  setPagesEnabled(enabled);
  for (int tag = firstArrowTag; tag <= lastArrowTag; ++tag) setMenuEnabled(tag, enabled);
}
