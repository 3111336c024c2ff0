/*
 * Drives the added modes from the menu through the inherited batter, and judges progress by the
 * notices posted and the pictures on screen.
 */
#include "support/AddedTest.h"

#include "added/newGameLayer.h"
#include "engine/scene/Director.h"

void AddedTest::enter(int modeNumber, int powerLevel) {
  openMenu();
  currentPowerLevel = powerLevel;
  enterLeague(modeNumber);
}

void AddedTest::enterScripted(int modeNumber, int code) {
  openMenu();
  // `cycle_` refers to `set_`, so filling the set rewrites the script that the mode is handed
  // below.
  set_.fill(code);
  gamemode = modeNumber;
  AddedMode mode = describeAddedMode(modeNumber);
  mode.pitches = {&cycle_, 1};
  dispatch([&] { engine::director().pushScene(engine::sceneOf<newGameLayer>(mode)); });
  forgetEvents();
}

void AddedTest::bat(Stroke stroke) {
  batter.pitch();
  // Notices from before the stroke must go, or an old one would end the wait at once.
  forgetEvents();
  batter.swing(stroke);
  runUntil([&] { return timesPosted(notice::downball) + timesPosted(notice::out) > 0; }, 60);
}

void AddedTest::batAnew(Stroke stroke) {
  retryFromPause();
  bat(stroke);
}

void AddedTest::strikeOut() {
  // `miss` returns false once the game stops taking touches.
  while (batter.miss()) {
  }
}

void AddedTest::finishGame() {
  strikeOut();
  runUntilPosted(notice::saveGameData);
  seconds(1);
}

int AddedTest::outsLeft() {
  return std::ranges::count_if(findAll(picture("basicBall28x28-hd.png")), &engine::Node::shown);
}

void AddedTest::batThroughGoldPiece(Stroke stroke) {
  batter.pitch();
  batter.swing(stroke);
  frames(10);
  findAll(picture("goldbat-hd.png")).front()->setPosition(*batter.ball());
  frames(1);
}
