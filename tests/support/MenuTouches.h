#pragma once

#include "support/HarnessTest.h"

/// The touches that take a test through the main menu.
namespace menuTouches {

/// Waits for the menu and closes the panels that greet the player.
void reachMenu(HarnessTest& test);

/// Slides to page 0, 1, 2 or 3, skipping the tutorial.
void turnToPage(HarnessTest& test, int page);

/// The button of the mode with that `gamemode` number.
NodeQuery modeButton(int modeNumber);

/// Turns to the mode's page and presses its button. Its scene follows 0.1 s later.
void pressMode(HarnessTest& test, int modeNumber);

/// Unlocks the mode if need be, presses it and waits for its scene.
void startMode(HarnessTest& test, int modeNumber);

}  // namespace menuTouches
