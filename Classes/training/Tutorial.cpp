/*
 * Leads the tutorial through a chain of timed calls: the selection screen slides away, the cover,
 * picture and next arrow go up a second after the start, and the arrows turn the pages until the
 * last one leads to step_7. From there the end is either the slide back to the selection screen or
 * the notice that a first run is over, as tutorialFromSelection_ decides. While open_ is set,
 * neither a second tutorial nor a practice can be started from the selection screen.
 */
#include "training/Tutorial.h"

#include <utility>

#include "engine/scene/ColorLayer.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/Widgets.h"
#include "training/SelectionScreen.h"
#include "training/TrainingNotices.h"

using namespace engine;

namespace {

constexpr std::string_view pages[] = {"toto1.png", "toto2.png", "toto3-1.png"};
constexpr int firstPage = 1;
constexpr int lastPage = std::size(pages);

constexpr Slot coverSlot{18, 18};
constexpr Slot pictureSlot{19, 19};
constexpr Slot arrowSlot{22, 22};

struct Arrow {
  Point at;
  float rotation;
};

constexpr Arrow nextArrow{{425, 45}, 180};
constexpr Arrow prevArrow{{50, 45}, 0};

constexpr float openingSeconds = 1;
constexpr float closingPause = 0.5f;

Node& addArrow(Node& layer, Arrow arrow, std::function<void()> onPress) {
  const Placement placement{
      .at = design::point(arrow.at), .scale = design::hd(), .rotation = arrow.rotation};
  return widgets::addLoneButton(layer, arrowSlot.with(placement),
                                pictures().whole(widgets::backArrowPicture), std::move(onPress));
}

}  // namespace

Tutorial::Tutorial(Node& layer, SelectionScreen& selection, std::function<void()> onRead)
    : layer_(layer), selection_(selection), onRead_(std::move(onRead)) {}

void Tutorial::beginerStart() {
  if (open_) return;
  if (soundOnOffFlag) gameApp().d1();
  tutorialFromSelection_ = true;
  open();
}

void Tutorial::firstRun() { open(); }

void Tutorial::callOff() {
  // Once the pages are up it is too late to call off, and a first run is left alone. The selection
  // screen is already sliding away; GameViewTr::gameViewInit brings it back with reset.
  if (!tutorialFromSelection_ || !opening_.pending()) return;
  opening_.cancel();
  open_ = tutorialFromSelection_ = false;
}

void Tutorial::open() {
  open_ = true;
  selection_.leaveForTutorial();
  opening_ = layer_.after(openingSeconds, [this] { goTutorial(); });
  notifications().post(notice::backRemove);
}

void Tutorial::goTutorial() {
  notifications().post(notice::pauseOff);
  cover_ = layer_.add<ColorLayer>(coverSlot.with(), colors::black);
  nextMenu_ = addArrow(layer_, nextArrow, [this] { nextTutorial(); });
  tutorialPage_ = firstPage;
  picture_ = layer_.add<Sprite>(pictureSlot.with({.anchor = anchors::bottomLeft,
                                                  .scale = {design::xFactor(), design::yFactor()}}),
                                pages[0]);
}

void Tutorial::nextTutorial() {
  gameApp().d1();
  if (tutorialPage_ == lastPage) return step_7();
  turnTo(tutorialPage_ + 1);
  // Made at the first turn forward and then kept, so it is also there after a return to page 1,
  // where preTutorial has nothing to turn back to.
  if (!prevMenu_) prevMenu_ = addArrow(layer_, prevArrow, [this] { preTutorial(); });
}

void Tutorial::preTutorial() {
  gameApp().d1();
  if (tutorialPage_ > firstPage) turnTo(tutorialPage_ - 1);
}

void Tutorial::turnTo(int page) {
  tutorialPage_ = page;
  picture_->setTexture(pages[page - firstPage]);
}

// The last picture stays up, and hides the selection screen's return.
void Tutorial::step_7() {
  nextMenu_.remove();
  prevMenu_.remove();
  onRead_();
  layer_.after(closingPause, [this] { step_8(); });
}

void Tutorial::step_8() {
  if (std::exchange(tutorialFromSelection_, false)) {
    layer_.after(closingPause, [this] { goTranningMenu(); });
  } else {
    notifications().post(notice::firstRunLastStep);
  }
}

void Tutorial::goTranningMenu() {
  selection_.returnFromTutorial();
  // The cover comes off only when the slide is over, 1.8 seconds after the last page was turned:
  // 0.5 + 0.5 + 0.8.
  layer_.after(SelectionScreen::slideSeconds, [this] { removeTuto(); });
}

void Tutorial::removeTuto() {
  picture_.remove();
  cover_.remove();
  open_ = false;
  notifications().post(notice::pauseOn);
}
