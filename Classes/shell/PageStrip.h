#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/ColorLayer.h"

/// Carries the main menu's four pages side by side, with the arrows that slide from one to the
/// next. It keeps its page while other scenes cover the menu.
class PageStrip : public engine::ColorLayer {
 public:
  /// The tags of the pages' menus.
  enum MenuTag {
    frontMenu = 3,
    classicLowerMenu,
    classicUpperMenu,
    addedUpperMenu,
    addedLowerMenu,
    trainingMenu,
  };

  PageStrip();

  void goToNextPage();

  void setMenuEnabled(int tag, bool enabled);
  /// Switches all the menus named above. The arrows are not among them.
  void setPagesEnabled(bool enabled);

 private:
  void addArrows();

  // The arrows, from left to right.
  void goMainMenu();
  void goNewMode() { goToNextPage(); }
  void goNewModeBack();
  void goNewMode3() { goToNextPage(); }
  void goNewMode3Back() { goToPreviousPage(); }

  void goToPreviousPage();
  void slide(engine::Action move);
  void buttonDisable() { setPagesAndArrowsEnabled(false); }
  void goStop() { setPagesAndArrowsEnabled(true); }
  void setPagesAndArrowsEnabled(bool enabled);
};
