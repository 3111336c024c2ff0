/*
 * Builds the high-score screen and redraws its rows whenever the player taps another table. A
 * cell's number serves as its place in the list, as the index into `captions` and, by a cast, as
 * the `HighScoreTable` to load, so these three must keep the same order. The rows hang on a layer
 * of their own, which is removed and built anew for each choice. The name box works apart from the
 * tables: it hands the typed name straight to the saved settings.
 */
#include "shell/OfflineScore.h"

#include <fmt/core.h>

#include "engine/gfx/Pictures.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TrueTypeLabel.h"
#include "shell/CustomTableViewCell.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/SaveFile.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

// `captionZ` lies above `highlightZ` because both are drawn on the list's strip and the highlight
// must not cover the table's name.
enum Z { backdropZ = -1, rowsZ = 1, rowTextZ = 5, highlightZ = 10, backZ = 11, captionZ = 15 };
enum Tag { rowsTag = 1, rowTextTag = 5, cellNumberTag = 123, cellPictureTag = 456 };

constexpr Size cellSize{200, 43};
constexpr Size nameBoxSize{160, 40};
constexpr int longestTypedName = 10;

// The rows, in design units.
constexpr float firstRowTop = 255;
constexpr float rowSpacing = 24;
constexpr float rankX = 245;
constexpr float nameX = 265;
constexpr float scoreX = 420;

struct Caption {
  std::string_view text;
  float x = 30;
};

// Must follow the order of `HighScoreTable`, because `chooseTable` casts the cell number to it. A
// new table needs an entry here too. The first caption starts at 10 in place of the usual 30.
constexpr std::array<Caption, highScoreTableCount> captions{{{"MOONSTAR2", 10},
                                                             {"CUTTER"},
                                                             {"GIANT"},
                                                             {"FASTER"},
                                                             {"TOTAL"},
                                                             {"BUNT"},
                                                             {"MOONSTAR"},
                                                             {"MAJOR"},
                                                             {"MINOR"}}};

// Cells count upwards from the strip's lower edge: cell 0 begins at 0, cell 1 at 43 and cell 8,
// MINOR, at 344.
float bottomOf(int cell) { return cellSize.height * static_cast<float>(cell); }

std::unique_ptr<Node> makeCell(int index) {
  auto cell = std::make_unique<CustomTableViewCell>();
  cell->add<Sprite>(
      {.anchor = anchors::bottomLeft, .scale = design::hdByHeight(), .tag = cellPictureTag},
      pictures().frame(widgets::wideButtonPicture));
  // The index stays hidden. The caption that the player reads is added to the strip by
  // `createList`.
  cell->add<TrueTypeLabel>({.anchor = anchors::bottomLeft, .tag = cellNumberTag, .visible = false},
                           std::to_string(index), "Helvetica", 20);
  return cell;
}

// `rank` starts at 1, which sits at the top: rank 1 is drawn at 255, rank 2 at 231 and rank 10 at
// 255 - 24 * 9 = 39. The three columns share that height, and their left edges are fixed, so long
// names don't shift the scores.
void addRow(Node& rows, int rank, std::string_view record) {
  const float top = firstRowTop - rowSpacing * static_cast<float>(rank - 1);
  const auto addColumn = [&](float x, std::string_view text) {
    widgets::addText(rows,
                     {.at = design::point(x, top),
                      .anchor = anchors::topLeft,
                      .scale = design::hd() * 0.5f,
                      .z = rowTextZ,
                      .tag = rowTextTag},
                     text);
  };
  addColumn(rankX, fmt::format("{}. ", rank));
  addColumn(nameX, HighScores::getNameFromRecord(record));
  addColumn(scoreX, HighScores::getScoreFromRecord(record));
}

// `setUserName` may shorten the name to fit its byte limit, so it has to run first: `saveUserName`
// writes whatever `userName` then holds. That call also flushes, so the name doesn't wait for the
// next full save.
void storeName(const std::string& name) {
  setUserName(name);
  saveUserName();
}

}  // namespace

std::unique_ptr<Scene> OfflineScore::scene() { return sceneOf<OfflineScore>(); }

OfflineScore::OfflineScore() {
  createBackground();
  createCloseMenu();
  createList();
  displayScores(HighScoreTable::minor);
  createNameBox();
}

void OfflineScore::createBackground() {
  widgets::addBackdrop(*this, {.z = backdropZ, .opacity = widgets::screenBackdropOpacity});
}

void OfflineScore::createCloseMenu() {
  widgets::addBackButton(*this, {backZ}, [this] { closeCallback(); });
}

void OfflineScore::createList() {
  auto& list = add<ListView>({.at = {60, 20}},
                             ListSettings{.size = {240, 200},
                                          .cellSize = cellSize,
                                          .cellCount = highScoreTableCount,
                                          .makeCell = makeCell,
                                          .onTap = [this](int cell) { chooseTable(cell); }});
  // Kept for `chooseTable`, which puts the highlight on the same strip, so that it shares the
  // captions' coordinates.
  listStrip_ = &list.strip();
  for (int cell = 0; cell < highScoreTableCount; ++cell) {
    widgets::addText(*listStrip_,
                     {.at = {captions[cell].x, bottomOf(cell) + 5},
                      .anchor = anchors::bottomLeft,
                      .scale = design::hd() * 0.6f,
                      .z = captionZ},
                     captions[cell].text);
  }
}

void OfflineScore::createNameBox() {
  // A record keeps name and score in one string, so the separator is refused here, before it can
  // become part of a name.
  auto& box = add<EditBox>({.at = {design::width() / 2, design::height() - nameBoxSize.height}},
                           EditBoxSettings{.size = nameBoxSize,
                                           .background = std::string(widgets::clearPicture),
                                           .textColor = colors::white,
                                           .placeholder = "Name:",
                                           .mostCharacters = longestTypedName,
                                           .refusedCharacters = {HighScores::separator},
                                           .onReturn = storeName});
  box.setText(userName);
}

void OfflineScore::chooseTable(int cell) {
  // Must come before `displayScores`, which assigns a new layer to `rows_`. After that the handle
  // no longer leads to the old rows.
  removeScores();
  displayScores(static_cast<HighScoreTable>(cell));
  // Made on the first tap and only moved by later ones. Until then MINOR is shown with no cell
  // highlighted.
  if (!highlight_) {
    highlight_ = listStrip_->add<Sprite>(
        {.anchor = anchors::bottomLeft, .scale = design::hdByHeight(), .z = highlightZ},
        pictures().frame(widgets::wideButtonPressedPicture));
  }
  highlight_->setPosition({0, bottomOf(cell)});
}

void OfflineScore::displayScores(HighScoreTable table) {
  // Opacity 0 makes the layer a mere holder: removing it takes away all the row texts at once.
  rows_ = add<ColorLayer>({.anchor = anchors::bottomLeft, .z = rowsZ, .tag = rowsTag},
                          colors::black, 0);
  HighScores& highScores = HighScores::GetHighScores();
  // `HighScores` is one shared object, and `records` is read right after loading so that it gives
  // the rows of this table.
  highScores.loadHighScores(table);
  int rank = 1;
  for (const std::string& record : highScores.records()) addRow(*rows_, rank++, record);
}

void OfflineScore::closeCallback() {
  gameApp().d1();
  pictures().dropUnusedTextures();
  director().popScene();
}
