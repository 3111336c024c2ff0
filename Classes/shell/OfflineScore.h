#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/HighScores.h"

/// The hall of fame: a list of the nine high-score tables, the ten rows of the chosen one, and the
/// box in which the player types the name for later records.
class OfflineScore : public engine::Layer {
 public:
  static std::unique_ptr<engine::Scene> scene();

  OfflineScore();

 private:
  void createBackground();
  void createCloseMenu();
  void createList();
  void createNameBox();
  void chooseTable(int cell);
  void displayScores(HighScoreTable table);
  void removeScores() { rows_.remove(); }
  void closeCallback();

  engine::Node* listStrip_ = nullptr;
  engine::Handle<> rows_;
  engine::Handle<> highlight_;
};
