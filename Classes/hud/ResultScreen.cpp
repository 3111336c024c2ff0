/*
 * Counts the experience of a finished game into the bar, tick by tick, and then leads to the
 * level-up choice or straight to the end. The constructor builds the whole screen and starts the
 * run; `stepExp` moves the bar on and stops at each full one for a banner, after which `goLevelUp`
 * empties the bar and resumes the run if experience is left. `endRun` decides whether there is
 * anything to choose. If so, the text lines slide out before the buttons slide in, and the
 * callbacks of `choice_` finish the screen.
 */
#include "hud/ResultScreen.h"

#include <fmt/core.h>

#include "hud/Banners.h"
#include "hud/CounterCopies.h"
#include "hud/Fireworks.h"
#include "hud/FlightScore.h"
#include "shell/BatterPanel.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Session.h"

using namespace engine;

namespace {

constexpr Point titlePlace{250, 280};
constexpr Slot titleSlot{10, 23};
constexpr float titlePulseStep = 0.2f;

constexpr Point panelPlace{40, 35};
constexpr Slot panelSlot{11, 20};

// The groups come after the dimmer, so that their texts of the same z lie on top of it.
constexpr Slot groupSlot{11};
constexpr float lineSize = 0.5f;
constexpr Slot otherLineSlot{10, 15};
constexpr Slot scoreLineSlot{10, 16};
constexpr Slot expLineSlot{10, 17};

constexpr Slot expFullSlot{24, 24};
constexpr float expFullHold = 0.6f;

BatterPanel::Layout panelLayout(const ResultScreen::Slots& slots) {
  const int shift = slots.shift;
  // A shift of 5 turns z 11 into 16 and tag 21 into 26. The two tags taken from `slots` are used
  // as they are given, so the caller must allow for the shift.
  const int z = panelSlot.z + shift;
  return {
      .expCaption = {z, 21 + shift},
      .maxNumber = {z, slots.expMaxLabelTag},
      .maxCaption = {z, slots.expMaxIconTag},
      .bar = {z, 22 + shift},
      .levelNumbers = {{{0, 27 + shift}, {0, 28 + shift}, {0, 29 + shift}}},
  };
}

}  // namespace

ResultScreen::Line ResultScreen::scoreLine(int score, Point at) {
  return {fmt::format("SCORE:  {}", score), at};
}

ResultScreen::Line ResultScreen::maxLine(float maxDistance, Point at) {
  return {fmt::format("MAX:   {} ft", feetOf(maxDistance)), at};
}

ResultScreen::ResultScreen(const Settings& settings, Fireworks& fireworks)
    : fireworks_(fireworks),
      runningScore_(settings.runningScore),
      tickSeconds_(settings.tickSeconds),
      slotShift_(settings.slots.shift),
      resultPanel_(add<BatterPanel>(
          panelSlot.shifted(slotShift_)
              .with({.at = design::point(panelPlace), .scale = design::hdByHeight()}),
          panelLayout(settings.slots))),
      meter_(settings.score, settings.bonusLevelUps > 0, settings.runEnd),
      lines_(add<Group>(groupSlot.shifted(slotShift_).with())),
      scoreLabel_(addLine(settings.scoreLine, scoreLineSlot)),
      expLabel_(addLine({.at = settings.expAt}, expLineSlot)),
      choice_(add<LevelUpChoice>(
          groupSlot.shifted(slotShift_).with(), resultPanel_,
          LevelUpChoice::Settings{.bonusLevelUps = settings.bonusLevelUps,
                                  .powerUnlocks = settings.powerUnlocks,
                                  .slots = settings.slots.choice,
                                  .slotShift = slotShift_,
                                  .onClosing = [this] { choicesMade(); },
                                  .onClosed = [this] { finish(Ending::levelsChosen); }})) {
  banners::addDimmer(*this, slotShift_);
  banners::add(*this, {.at = titlePlace, .slot = titleSlot.shifted(slotShift_)}, settings.title)
      .run(banners::pulse(titlePulseStep));
  for (const Line& line : settings.otherLines) addLine(line, otherLineSlot);
  commitCounterCopies();
  startRun();
  // The experience label was made without a text and gets its first one here.
  showPendingExp();
}

void ResultScreen::enteredStage() {
  // The running score is optional. It is made transparent only while this screen is on stage, and
  // leaving sets it to full opacity, whatever it had before.
  if (runningScore_) runningScore_->setOpacity(0);
}

void ResultScreen::leftStage() {
  if (runningScore_) runningScore_->setOpacity(255);
}

void ResultScreen::slideLines(const Action& slide) {
  for (const auto& line : lines_.children()) line->run(slide);
}

void ResultScreen::slideLinesOut(std::function<void()> then) {
  const Action slide = banners::slideOut();
  slideLines(slide);
  // The wait is counted from the start of the slide, so it has to include the slide's own
  // duration. Otherwise `then` would run while the lines are still moving.
  after(static_cast<float>(slide.duration) + banners::slidePause, std::move(then));
}

Label& ResultScreen::addLine(const Line& line, Slot slot) {
  slot = slot.shifted(slotShift_);
  // A tag of 0 keeps the slot's own. The other lines share one slot, so a line that must be told
  // apart by its tag has to bring one, and that tag is not shifted.
  if (line.tag) slot.tag = line.tag;
  return banners::add(
      lines_, {.at = line.at, .anchor = anchors::bottomLeft, .size = lineSize, .slot = slot},
      line.text);
}

void ResultScreen::startRun() {
  run_.start(*this, tickSeconds_, [this] { stepExp(); });
}

void ResultScreen::stepExp() {
  const ExpMeter::Tick tick = meter_.tick();
  resultPanel_.showFill(meter_.fill());
  if (tick.filledBar) {
    // The run stands still while the banner is up. Without this, ticks would go on filling a bar
    // that `goLevelUp` has not yet set back.
    run_.cancel();
    expFullBanner_ = banners::announce(*this, expFullSlot.shifted(slotShift_), "EXP FULL!",
                                       expFullHold, [this] { goLevelUp(); });
    fireworks_.congratulationAniShot();
  }
  // The last tick may take the pending experience below zero. The label then keeps the last figure
  // it showed.
  if (meter_.pendingExp() >= 0) showPendingExp();
  if (tick.endedRun) endRun();
}

void ResultScreen::showPendingExp() {
  expLabel_.setText(fmt::format("EXP: {} / {}", meter_.pendingExp(), meter_.expGained()));
  gameApp().d3();
}

void ResultScreen::endRun() {
  run_.cancel();
  // Told before any way of finishing is taken, so `runEnded` comes ahead of `finish` in every
  // case.
  runEnded(meter_.levelUpHappened());
  if (!meter_.levelUpHappened()) return finish(Ending::noLevelUp);

  // With nothing to choose, the screen would be saved and could be left before the bar has grown.
  // `goLevelUp` finishes it instead.
  if (choice_.allLevelsFull() && expFullBanner_) return;

  choice_.grant(meter_.barsFilled());
  after(banners::slidePause, [this] { levelMenuChange(); });
}

void ResultScreen::goLevelUp() {
  meter_.startNextBar();
  resultPanel_.showExperienceMax();
  // With nothing pending and levels still to raise, neither branch applies, because `endRun` has
  // already set the choice going.
  if (meter_.pendingExp() > 0) {
    startRun();
  } else if (choice_.allLevelsFull()) {
    finish(Ending::allLevelsFull);
  }
}

void ResultScreen::levelMenuChange() {
  // Reached with all levels full when a level-up happened but no banner was up as the run ended.
  // There is nothing to choose, so the lines stay where they are.
  if (choice_.allLevelsFull()) return finish(Ending::allLevelsFull);
  slideLinesOut([this] { choice_.levelMenuMove(); });
}
