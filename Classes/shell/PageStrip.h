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
    firstArrow,
    lastArrow = 13,
  };

  PageStrip();

  void goToNextPage();

  /// Switches the menus from tag `first` to tag `last`.
  void setMenusEnabled(int first, int last, bool enabled);

 private:
  void addArrows();
  void goToPreviousPage();
  void goMainMenu();
  void slide(engine::Action move);
  void buttonDisable() { setMenusEnabled(frontMenu, lastArrow, false); }
  void goStop() { setMenusEnabled(frontMenu, lastArrow, true); }
};
