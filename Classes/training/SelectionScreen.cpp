/*
 * Builds the selection screen once, in the constructor, and from then on only moves it and
 * switches its locks. Each piece is registered through keep with its home position, in controls_
 * or ground_, and a slide runs one action over a whole list. The slides are relative moves, so
 * each leave needs its matching return; reset alone goes by the homes. A family's state is held
 * nowhere but in its lock: a press toggles the lock's visibility, and familyList reads it back
 * when a practice starts.
 */
#include "training/SelectionScreen.h"

#include <utility>

#include "engine/scene/SpriteBatch.h"
#include "hud/Banners.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"

using namespace engine;

namespace {

constexpr Slot fenceSlot{0, 0};
constexpr Slot floorSlot{3, 3};
constexpr Slot bottomRowSlot{6, 6};
/// Whatever lies on the buttons.
constexpr Slot markingSlot{7, 7};

constexpr Point fenceTile{38, 24};
constexpr int fenceColumns = 16;
constexpr int fenceRows = 14;

constexpr banners::Style titleStyle{.at = {240, 280}, .slot = {0, 1}};
constexpr banners::Style playStyle{.at = {282, 30}, .size = 0.7f, .slot = markingSlot};

struct Row {
  Point at;
  Slot slot;
};

constexpr int familiesPerRow = 4;
// Ten families fill the rows as 4, 4 and 2. The short row's x of 158 lies about midway between the
// first two lock columns, 116 and 199.
constexpr Row familyRows[] = {{{240, 220}, {4, 4}}, {{240, 170}, {5, 5}}, {{158, 120}, {6, 6}}};
constexpr Point bottomRowPlace{240, 30};
constexpr float buttonGap = 1;

/// The families' buttons and locks count from 1.
enum ButtonTag { firstFamilyTag = 1, tutorialTag = 11, playTag = 12 };

// Each button shows a ball's face and, to the right of it, a diagram of its flight.
constexpr float faceColumns[familiesPerRow] = {102, 185, 268, 348};
constexpr float diagramOffset = 30;
constexpr Point tutorialFacePlace{185, 30};
constexpr Rect tutorialFace{0, 168, 56, 56};
constexpr Rect tutorialDiagram{112, 112, 56, 56};

constexpr float lockColumns[familiesPerRow] = {116, 199, 282, 365};

// Far enough to clear the window: the title goes from a height of 280 to -70, and the top fence
// row from 312 to -38.
constexpr float slideLength = 350;
constexpr float slidePeriod = 0.7f;
constexpr float resetSeconds = 0.1f;

Action slide(float rise) {
  return act::moveBy(SelectionScreen::slideSeconds, design::point(0, rise));
}

Action slideAway() { return act::elasticIn(slide(-slideLength), slidePeriod); }

// Families fill the rows from the left. Family 9 has column 9 % 4 = 1 and row 9 / 4 = 2, so its
// face lies at x 185, y 120.
Point placeOf(int family, const float (&columns)[familiesPerRow]) {
  return {columns[family % familiesPerRow], familyRows[family / familiesPerRow].at.y};
}

void addButton(Menu& row, int tag, std::function<void()> onPress) {
  const Frame picture = pictures().frame("ball-bt-hd.png");
  row.add<MenuItem>({.scale = design::hd(), .tag = tag}, picture, picture, std::move(onPress));
  row.alignInRow(buttonGap);
}

void click() {
  if (soundOnOffFlag) gameApp().d1();
}

}  // namespace

SelectionScreen::SelectionScreen(Node& layer, Buttons buttons) : layer_(layer) {
  addGround();
  keep(controls_, banners::add(layer, titleStyle, "TRAINING"));
  addFamilyButtons();
  addBottomButtons(std::move(buttons));
  addIcons(ballFaceSheet, 0, tutorialFace);
  addIcons(ballPositionSheet, diagramOffset, tutorialDiagram);
  keep(controls_, banners::add(layer, playStyle, "PLAY"));
  addLocks();
}

std::vector<PitchFamily> SelectionScreen::familyList() const {
  std::vector<PitchFamily> families;
  for (int family = 0; family < practiceFamilyCount; ++family) {
    // The index of a button, counted from 0, is also its PitchFamily value, so the order of the
    // buttons has to follow the enum.
    if (!locks_[family]->visible()) families.push_back(PitchFamily{family});
  }
  return families;
}

void SelectionScreen::leaveForPractice() { run(controls_, slideAway()); }

void SelectionScreen::returnFromPractice() {
  run(controls_, act::elasticOut(slide(slideLength), slidePeriod));
}

void SelectionScreen::leaveForTutorial() {
  run(controls_, slideAway());
  run(ground_, slideAway());
}

void SelectionScreen::returnFromTutorial() {
  const Action slideBack = act::elasticIn(slide(slideLength), slidePeriod);
  run(controls_, slideBack);
  run(ground_, slideBack);
}

// A slide that was left running would outlast the way home and carry its node off again.
void SelectionScreen::reset() {
  for (const Pieces* pieces : {&controls_, &ground_}) {
    for (const auto& [node, home] : *pieces) {
      node->stopActions();
      node->run(act::moveTo(resetSeconds, home));
    }
  }
  for (Node* lock : locks_) lock->setVisible(true);
}

void SelectionScreen::addGround() {
  auto& fence = layer_.add<SpriteBatch>(fenceSlot.with(), "tr-fence-hd.png");
  for (int row = 0; row < fenceRows; ++row) {
    for (int column = 0; column < fenceColumns; ++column) {
      fence.addSprite({.at = design::point(column * fenceTile.x, row * fenceTile.y),
                       .scale = {design::hd(), design::hdByHeight()}});
    }
  }
  keep(ground_, fence);
  keep(ground_,
       layer_.add<Sprite>(floorSlot.with({.anchor = anchors::bottomLeft, .scale = design::hd()}),
                          pictures().frame("tr-badak-hd.png")));
}

void SelectionScreen::addFamilyButtons() {
  int family = 0;
  for (const auto& [at, slot] : familyRows) {
    Menu& row = addRow(slot, at);
    for (int column = 0; column < familiesPerRow && family < practiceFamilyCount; ++column) {
      // family is captured by value, since the loop goes on counting it up.
      addButton(row, firstFamilyTag + family, [this, family] { tranningSpaceSelect(family); });
      ++family;
    }
  }
}

void SelectionScreen::addBottomButtons(Buttons buttons) {
  Menu& row = addRow(bottomRowSlot, bottomRowPlace);
  // Passed on without a click, as Tutorial::beginerStart makes its own.
  addButton(row, tutorialTag, std::move(buttons.tutorial));
  addButton(row, playTag, [play = std::move(buttons.play)] {
    click();
    play();
  });
}

// Called once for the faces and once for the diagrams, which share their places and differ by
// sheet and offset: family 0 has its face at x 102 and its diagram at 132.
void SelectionScreen::addIcons(std::string_view file, float offset, Rect tutorialIcon) {
  auto& icons = layer_.add<SpriteBatch>(markingSlot.with(), file);
  const auto addIcon = [&](Point face, Rect cell) {
    icons.addSprite({.at = design::point(face.x + offset, face.y), .scale = design::hd()}, cell);
  };
  for (int family = 0; family < practiceFamilyCount; ++family) {
    addIcon(placeOf(family, faceColumns), familyCell(family));
  }
  addIcon(tutorialFacePlace, tutorialIcon);
  keep(controls_, icons);
}

void SelectionScreen::addLocks() {
  auto& locks = layer_.add<SpriteBatch>(markingSlot.with(), "ball-btlock-hd.png");
  for (int family = 0; family < practiceFamilyCount; ++family) {
    // The screen keeps plain pointers to the locks, so the batch must stay in the layer for as
    // long as the screen is used.
    locks_[family] = &locks.addSprite({.at = design::point(placeOf(family, lockColumns)),
                                       .scale = design::hd(),
                                       .tag = firstFamilyTag + family});
  }
  keep(controls_, locks);
}

Menu& SelectionScreen::addRow(Slot slot, Point at) {
  Menu& row = layer_.add<Menu>(slot.with({.at = design::point(at)}));
  keep(controls_, row);
  return row;
}

void SelectionScreen::tranningSpaceSelect(int family) {
  click();
  locks_[family]->setVisible(!locks_[family]->visible());
}

void SelectionScreen::keep(Pieces& pieces, Node& node) {
  // The position is recorded as it is now, so a piece has to be kept after it is placed and before
  // its first slide.
  pieces.push_back({&node, node.position()});
}

void SelectionScreen::run(const Pieces& pieces, const Action& action) {
  for (const Piece& piece : pieces) piece.node->run(action);
}
