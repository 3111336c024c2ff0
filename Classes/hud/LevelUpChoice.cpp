/*
 * Lets the player spend level-up credits on three levels, each with a button and a caption.
 * `grant` sets the credits, and each tap on a level that still has room spends one, until none are
 * left or all levels are full; then everything slides out. Credits from filled bars are spent
 * before the bonus ones, and the question changes its text in between. The levels are globals
 * reached through a table, whose row numbers also identify the buttons.
 */
#include "hud/LevelUpChoice.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/MessageBoxes.h"
#include "hud/Banners.h"
#include "shell/BatterPanel.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

// `value` points at the global level itself, so a change made elsewhere is seen at the next check.
struct Level {
  int* value;
  std::string_view caption;
  std::string_view fullCaption;
  std::string_view limitText;
  float captionY;
  float captionSize;
  float fullCaptionSize;  ///< For a level that was full from the start.
  Point sparkle;

  bool full() const { return *value >= maxLevel; }
};

constexpr Level powerLevelUp{.value = &currentPowerLevel,
                             .caption = "Power Up",
                             .fullCaption = "Power Level Full Up",
                             .limitText = "power level 99 limit",
                             .captionY = 130,
                             .captionSize = 0.7f,
                             .fullCaptionSize = 0.4f,
                             .sparkle = {220, 145}};
constexpr Level contactLevelUp{.value = &currentContactLevel,
                               .caption = "Contact Up",
                               .fullCaption = "Contact Level Full Up",
                               .limitText = "contact level 99 limit",
                               .captionY = 83,
                               .captionSize = 0.65f,
                               .fullCaptionSize = 0.35f,
                               .sparkle = {100, 158}};
constexpr Level eyeLevelUp{.value = &currentEyeLevel,
                           .caption = "Eye Up",
                           .fullCaption = "Eye Level Full Up",
                           .limitText = "eye level 99 limit",
                           .captionY = 35,
                           .captionSize = 0.7f,
                           .fullCaptionSize = 0.4f,
                           .sparkle = {195, 60}};
constexpr Level levels[] = {powerLevelUp, contactLevelUp, eyeLevelUp};

constexpr float justFilledCaptionSize = 0.4f;

constexpr banners::Style questionStyle{.at = {660, 190}, .size = 0.55f, .slot = {10, 25}};
constexpr Slot menuSlot{11, 26};
constexpr int captionZ = 11;

Action levelParticleRemove() { return act::removeAfter(0.7f); }

bool everyLevelIsFull() { return std::ranges::all_of(levels, &Level::full); }

}  // namespace

void announceUnlock(std::string_view text) { messageBoxes().show(text, "Unlock"); }

LevelUpChoice::LevelUpChoice(BatterPanel& panel, Settings settings)
    : panel_(panel),
      settings_(std::move(settings)),
      question_(banners::add(*this, questionStyle.shifted(settings_.slotShift),
                             "What kind of level\nwill you upgrade?")),
      allLevelsFull_(everyLevelIsFull()) {
  Menu& menu =
      add<Menu>(menuSlot.shifted(settings_.slotShift).with({.at = design::point(columnPlace)}));
  // The index is at once the row in `levels`, the entry in `buttons_` and the number given to the
  // button, so these must keep the same order.
  for (int index = 0; const Level& level : levels) {
    const banners::Style style{
        .at = {columnPlace.x, level.captionY},
        .size = level.captionSize,
        .slot = {captionZ + settings_.slotShift, settings_.slots.firstCaptionTag + index}};
    buttons_[index].item = &widgets::addWideButton(
        menu, [this, index] { levelUp(index); }, index);
    buttons_[index].caption = &banners::add(*this, style, level.caption);
    if (level.full()) markFull(index, level.fullCaptionSize);
    ++index;
  }
  // This places only the buttons. The captions have their own heights in the table, so a change of
  // the gap needs new caption heights as well.
  menu.alignInColumn(design::y(columnGap));
}

void LevelUpChoice::grant(int fullBars) {
  // Two full bars and one bonus level-up give three credits. With no full bar there are only bonus
  // credits, so the bonus question is set at once.
  levelUpCredits_ = fullBars + settings_.bonusLevelUps;
  if (fullBars == 0) askForBonus();
}

void LevelUpChoice::levelMenuMove() {
  question_.run(banners::slideIn());
  slideButtons(banners::slideIn());
}

void LevelUpChoice::levelUp(std::size_t index) {
  // Also ignores taps in the pause before closing, so the close is not scheduled twice.
  if (levelUpCredits_ < 1) return;
  gameApp().d4();

  // The gold bat can fill a level, or all three, after its button was made.
  if (levels[index].full()) {
    // Tapping a full level costs no credit.
    messageBoxes().show(levels[index].limitText, "Level Limit");
  } else {
    raise(index);
  }

  // Credits that can no longer be spent are dropped, or the choice would never close. This must
  // also run after the limit message, since the levels may have been filled elsewhere.
  if (everyLevelIsFull()) levelUpCredits_ = 0;
  if (levelUpCredits_ < 1) after(banners::slidePause, [this] { close(); });
}

void LevelUpChoice::raise(std::size_t index) {
  const Level& level = levels[index];
  ++*level.value;
  if (level.full()) markFull(index, justFilledCaptionSize);
  panel_.showLevels();
  add<ParticleSystem>(settings_.slots.sparkle.with({.at = design::point(level.sparkle)}),
                      "levelUpParticle-hd.plist")
      .run(levelParticleRemove());

  --levelUpCredits_;
  // With two bars and one bonus, the credits go 3, 2, 1 and the question changes on reaching 1.
  // Without full bars the count starts at the bonus and is already below it here, and with no
  // bonus the first test prevents a change.
  if (levelUpCredits_ > 0 && levelUpCredits_ == settings_.bonusLevelUps) {
    question_.run(banners::slideOutThen([this] { levelSelectLeftMove(); }));
  }

  for (const PowerUnlock& unlock : settings_.powerUnlocks) {
    // Comparing the pointer keeps the other two levels from matching by number. Since a level
    // rises by one at a time here, equality catches each unlock level as it is reached.
    if (level.value == &currentPowerLevel && *level.value == unlock.level) {
      announceUnlock(unlock.text);
    }
  }
}

void LevelUpChoice::markFull(std::size_t index, float captionSize) {
  const auto [item, caption] = buttons_[index];
  // Only the button goes; its caption stays to say that the level is full.
  item->setVisible(false);
  item->setEnabled(false);
  caption->setText(levels[index].fullCaption);
  caption->setScale(design::hd() * captionSize);
  banners::glow(*caption);
}

void LevelUpChoice::askForBonus() {
  question_.setText(fmt::format("achievement bonus \n{} level up", settings_.bonusLevelUps));
}

void LevelUpChoice::levelSelectLeftMove() {
  // The text changes between sliding out and sliding in, while the question is away.
  askForBonus();
  question_.run(banners::slideIn());
}

void LevelUpChoice::close() {
  slideButtons(banners::slideOut());
  // `onClosed` waits for the question to slide out, whereas `onClosing` is called right away as
  // the slides begin.
  question_.run(banners::slideOutThen(settings_.onClosed));
  settings_.onClosing();
}

void LevelUpChoice::slideButtons(const Action& slide) {
  for (const auto [item, caption] : buttons_) {
    item->run(slide);
    caption->run(slide);
  }
}
