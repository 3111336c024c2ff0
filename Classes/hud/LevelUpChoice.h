#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "engine/scene/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "shell/ModeLocks.h"
#include "shell/Slot.h"

class BatterPanel;

/// A power level whose choice is announced as opening a mode.
struct PowerUnlock {
  int level;
  std::string_view text;
};

inline constexpr PowerUnlock moonStarUnlocks[] = {
    {powerThatOpensMoonStar, "Unlock MOON STAR MODE!"},
    {powerThatOpensMoonStar2, "Unlock MOON STAR 2 MODE!"},
};

/// Tells the player in a message box that a mode has opened.
void announceUnlock(std::string_view text);

/// The three buttons on which the player spends level-ups on power, contact and eye. They wait
/// beyond the right edge, slide in when opened and out again after the last choice.
class LevelUpChoice : public engine::Group {
 public:
  /// Where the buttons stand while they wait, in design units. Other buttons line up with them.
  static constexpr engine::Point columnPlace{660, 85};
  static constexpr float columnGap = 3;

  struct Slots {
    int firstCaptionTag = 43;
    Slot sparkle{54, 54};
  };

  struct Settings {
    /// How many of the choices come from milestones. They are spent last.
    int bonusLevelUps = 0;
    std::span<const PowerUnlock> powerUnlocks;
    Slots slots;
    int slotShift = 0;
    /// When the buttons begin to slide out, and when they have gone.
    std::function<void()> onClosing;
    std::function<void()> onClosed;
  };

  /// Shows the raised levels on `panel`.
  LevelUpChoice(BatterPanel& panel, Settings settings);

  /// Whether no level was left to raise when the buttons were made.
  bool allLevelsFull() const { return allLevelsFull_; }

  /// Sets the choices to one for each full bar and the bonus ones.
  void grant(int fullBars);
  /// Slides the question and the buttons in.
  void levelMenuMove();

 private:
  struct Button {
    engine::MenuItem* item;
    engine::Label* caption;
  };

  void levelUp(std::size_t index);
  void raise(std::size_t index);
  void markFull(std::size_t index, float captionSize);
  void askForBonus();
  void levelSelectLeftMove();
  void close();
  void slideButtons(const engine::Action& slide);

  BatterPanel& panel_;
  Settings settings_;
  engine::Label& question_;
  std::array<Button, 3> buttons_;
  bool allLevelsFull_;
  int levelUpCredits_ = 0;
};
