#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "hud/ResultScreen.h"
#include "shell/HighScores.h"

/// The result screen of a game played alone. It finishes by recording a high score, saving,
/// and offering RETRY, MAIN MENU and the achievements.
class SoloResultScreen : public ResultScreen {
 public:
  struct Slots {
    /// Where the achievements screen goes in the HUD layer.
    Slot achievements{58, 58};
    Slot achievementsButton{57, 57};
    Slot highScore{42, 42};
  };

  struct Finish {
    HighScoreTable table;
    engine::Point highScoreAt{260, 239};
    /// Optional: when the last point of experience has run in.
    std::function<void(bool levelUpHappened)> onRunEnded;
    /// The screen has removed itself by the time either of these runs.
    std::function<void()> onRetry;
    std::function<void()> onMainMenu;
    Slots slots;
  };

  SoloResultScreen(const Settings& settings, Finish finish, Fireworks& fireworks);

 protected:
  void runEnded(bool levelUpHappened) override;
  void finish(Ending ending) override;

 private:
  void addResultMenu();
  void recordHighScore();
  void gameoverGoRetry() { close(finish_.onRetry); }
  void gameoverGoMain() { close(finish_.onMainMenu); }
  void close(const std::function<void()>& then);
  void achieveMentStart();
  void removeAchieve();
  void enableButtons(bool enabled);

  int score_;
  Finish finish_;
  engine::Menu& resultMenu_;
  engine::Menu& achievementsButton_;
  /// The two buttons and their captions.
  std::vector<engine::Node*> waitingOffScreen_;
  engine::Handle<> achievementsScreen_;
};
