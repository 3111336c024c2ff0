/*
 * Steers the game towards a goal by searching the scene tree for captions and buttons and tapping
 * one that matches. Both journeys run through `steer`, which closes message boxes first, asks the
 * journey's own glance for one step, then lets some frames pass and calls `onGlance`. Progress
 * does not extend the deadline, and a test failure ends the loop, so a return from `steer` does
 * not prove that the goal was reached.
 */
#include "stress/Pilot.h"

#include "engine/gfx/Viewport.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MessageBoxes.h"
#include "shell/FrameClock.h"
#include "shell/MenuLayer.h"
#include "shell/Session.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

constexpr int patience = 180 * framesPerSecond;
constexpr int mostFramesBetweenGlances = 30;

// Three buttons share the picture of the back arrow. The third keeps that picture's name.
constexpr std::string_view forwardArrow = "forward arrow";
constexpr std::string_view closingArrow = "arrow of the options or achievements";

/// A caption or a button on screen.
struct Sign {
  std::string name;
  Point at;
  bool isButton;
};

// The picture of the first child names the button, so a button must have a child. A back arrow
// with any rotation becomes `forwardArrow`; an unrotated one is told apart by the class of its
// grandparent.
std::string nameOf(MenuItem& button) {
  std::string picture = button.children().front()->content().picture.value_or("");
  if (picture != widgets::backArrowPicture) return picture;
  if (button.rotation() != 0) return std::string(forwardArrow);
  const std::string screen = classNameOf(*button.parent()->parent());
  return screen == "OptionScene" || screen == "achievement" ? std::string(closingArrow) : picture;
}

void gatherSigns(Node& node, std::vector<Sign>& signs) {
  if (!node.visible()) return;
  const auto add = [&](std::string name, bool isButton) {
    const Point at = node.boxOnScreen().centre();
    const Rect window{0, 0, windowSize().width, windowSize().height};
    // A visible node can still lie outside the window, where no tap would reach it.
    if (window.contains(at)) signs.push_back({std::move(name), at, isButton});
  };
  if (const auto* label = dynamic_cast<const Label*>(&node)) add(label->text(), false);
  if (auto* button = dynamic_cast<MenuItem*>(&node)) add(nameOf(*button), true);
  // A batch holds hundreds of sprites and nothing else.
  if (dynamic_cast<const SpriteBatch*>(&node)) return;
  for (const auto& child : node.children()) gatherSigns(*child, signs);
}

bool pressOne(HarnessTest& game, Dice& dice, const std::function<bool(const Sign&)>& wanted) {
  std::vector<Sign> signs;
  gatherSigns(*director().runningScene(), signs);
  std::erase_if(signs, std::not_fn(wanted));
  if (!signs.empty()) game.tap(dice.oneOf(signs).at);
  return !signs.empty();
}

Pilot::Captions operator+(Pilot::Captions first, const Pilot::Captions& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

bool Pilot::callNextPitch() {
  const Captions outOfPause{"RESUME", "no01-hd.png", closingArrow};
  const Captions onwards = Captions{"PLAY",       "PLAY MOON-STAR", "PLAY MOON-STAR2",
                                    forwardArrow, closingArrow,     "main_x01-hd.png"} +
                           levelChoices + afterGame;
  bool called = false;
  steer("the next pitch", [&] {
    if (inMenu()) return true;
    // While paused, only these buttons count, since `onwards` also lists MAIN MENU, which would be
    // a way out.
    if (director().paused()) {
      press(outOfPause);
      return false;
    }
    // A match, once over, can uncover one of the menu's screens.
    if (gamemode == mode::menu && press({widgets::backArrowPicture})) return false;
    // A button on screen goes first; the pitch then has to wait for a later glance.
    called = !press(onwards) && batter_.callPitch();
    return called;
  });
  return called;
}

void Pilot::returnToMenu() {
  const Captions outwards =
      Captions{"MAIN MENU",       "yes01-hd.png", "NO",         "ii-hd.png",
               "main_x01-hd.png", forwardArrow,   closingArrow, widgets::backArrowPicture} +
      levelChoices;
  // Counts glances that found the menu with nothing to close. The second one ends the journey, and
  // any glance outside the menu starts the count again.
  int quietGlances = 0;
  steer("the menu", [&] {
    if (!inMenu()) {
      press(outwards);
      quietGlances = 0;
    } else if (!press({"no01-hd.png", "Obj_circle-hd.png"})) {
      game_.seconds(0.2f);  // For a page that still slides or a game about to start.
      ++quietGlances;
    }
    // Checked once more, because the frames just played may have opened a game or a message box.
    return quietGlances >= 2 && inMenu() && !messageBoxes().showing();
  });
}

bool Pilot::press(const Captions& wanted) {
  return pressOne(game_, dice_,
                  [&](const Sign& sign) { return std::ranges::count(wanted, sign.name) > 0; });
}

void Pilot::pressAnything() { pressOne(game_, dice_, &Sign::isButton); }

bool Pilot::inMenu() const {
  // Only the first child is looked at, so further layers on top of the menu do not change the
  // answer.
  const auto& layers = director().runningScene()->children();
  return dynamic_cast<const MenuLayer*>(layers.front().get()) != nullptr;
}

// Faults like to hide in the frame after something has happened, so a post draws a glance.
void Pilot::wait() {
  // Only the newest event can end the wait: a post followed by a sound in the same frame does not
  // cut it short.
  const std::size_t seen = game_.harness().events().size();
  for (int left = dice_.between(1, mostFramesBetweenGlances); left > 0; --left) {
    game_.frames(1);
    const auto& events = game_.harness().events();
    if (events.size() > seen && events.back().kind == Event::Kind::post) return;
  }
}

void Pilot::steer(std::string_view goal, const std::function<bool()>& glance) {
  const std::int64_t deadline = game_.harness().frame() + patience;
  while (!testing::Test::HasFailure()) {
    if (messageBoxes().showing()) {
      game_.dismiss();
    } else if (glance()) {
      return;
    }
    wait();
    onGlance();
    ASSERT_LT(game_.harness().frame(), deadline)
        << "A dead end on the way to " << goal
        << ". On screen: " << testing::PrintToString(game_.texts());
  }
}
