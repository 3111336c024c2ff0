#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/ui/Menu.h"
#include "shell/Slot.h"
#include "training/PracticePitches.h"

/// The screen on which the training field opens: a switch for each pitch family, the tutorial
/// button and PLAY, in front of the practice ground's fence and floor. A family is switched on by
/// taking its dark lock off. The screen makes way by sliding down out of the window.
class SelectionScreen {
 public:
  struct Buttons {
    std::function<void()> tutorial;
    std::function<void()> play;
  };

  static constexpr float slideSeconds = 0.8f;

  SelectionScreen(engine::Node& layer, Buttons buttons);
  SelectionScreen(const SelectionScreen&) = delete;
  SelectionScreen& operator=(const SelectionScreen&) = delete;

  /// The families that are switched on, in the order of their buttons.
  std::vector<PitchFamily> familyList() const;

  // A practice keeps the fence and the floor; the tutorial does not.

  void leaveForPractice();
  void returnFromPractice();
  void leaveForTutorial();
  void returnFromTutorial();

  /// Hurries back from wherever it is, with every family switched off.
  void reset();

 private:
  struct Piece {
    engine::Node* node;
    engine::Point home;
  };
  using Pieces = std::vector<Piece>;

  void addGround();
  void addFamilyButtons();
  void addBottomButtons(Buttons buttons);
  void addIcons(std::string_view file, float offset, engine::Rect tutorialIcon);
  void addLocks();
  engine::Menu& addRow(Slot slot, engine::Point at);
  void tranningSpaceSelect(int family);

  static void keep(Pieces& pieces, engine::Node& node);
  static void run(const Pieces& pieces, const engine::Action& action);

  engine::Node& layer_;
  Pieces ground_;
  Pieces controls_;
  std::array<engine::Node*, practiceFamilyCount> locks_{};
};
