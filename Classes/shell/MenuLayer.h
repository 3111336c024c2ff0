#pragma once

#include <array>

#include "engine/scene/Handle.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/ModePages.h"
#include "shell/ModeScenes.h"
#include "shell/OnlineLobby.h"

class BatterPanel;
class PageStrip;

namespace engine {
class Menu;
}

/// The main menu, the root scene. Building it loads the saved progress. Every game and screen is
/// pushed over it, and each time it is uncovered it catches up with what the player has earned.
class MenuLayer : public engine::Layer {
 public:
  static std::unique_ptr<engine::Scene> scene(const ModeScenes& modeScenes);
  /// Loads the large pictures. Called early, it lets them be decoded before the scene is built.
  static void loadPictures();

  explicit MenuLayer(const ModeScenes& modeScenes);

  void backKeyPressed() override;

 protected:
  void enteredStage() override;

 private:
  // Building.
  void addTitle();
  void addFrontPage();
  void addBatter();
  void refreshBatter();

  // The panels that greet the player.
  void goldBatFirstPopUp();
  void goldPopClose() { goldPopup_.remove(); }
  void closestAchievement();
  void achievementClose();
  void removeClosestPanel();

  // Games.
  void newGameStart();
  void modeStart(int modeNumber);
  void startAfterDelay(int modeNumber);
  void loading();

  // Screens.
  void optionStart();
  void helpStart();
  void hallStart();
  void achieveMentStart();
  void openScreen(const SceneFactory& screen);

  // The exit dialog.
  void makeAndShowAlertViewController(std::string_view title, std::string_view message);
  void setEnabledUnderDialog(bool enabled);
  void popupOk();
  void popupNo();

  ModeScenes modeScenes_;
  PageStrip& strip_;
  OnlineLobby lobby_;
  ModePages modePages_;
  engine::Menu* achievementsButton_ = nullptr;
  BatterPanel* batter_ = nullptr;
  /// The experience and the three levels that the batter shows.
  std::array<int, 4> shownStrength_{};
  engine::Handle<> goldPopup_;
  engine::Handle<> closestDimmer_;
  engine::Handle<> closestPanel_;
  engine::Task pendingStart_;
};
