#pragma once

#include "engine/scene/Handle.h"
#include "hud/ResultScreen.h"
#include "match/MatchResult.h"

/// The result screen of a race. It saves as it opens, records no high score, and ends by asking for
/// a rematch. The MAIN MENU button comes in only when it is clear that there will be none.
class MatchResultScreen final : public ResultScreen {
 public:
  struct Buttons {
    /// Only the first press of either of these two counts. The question then slides out.
    std::function<void()> yes;
    std::function<void()> no;
    std::function<void()> mainMenu;
  };

  MatchResultScreen(MatchResult result, engine::Node& runningScore, int bonusLevelUps,
                    Buttons buttons, Fireworks& fireworks);

  /// Shows, or updates, the text of the wait for the opponent's answer.
  void showRequest(std::string_view text);
  /// Lets that text, if it is up, say its last words and slide out.
  void endRequest(std::string_view text);

  /// Brings the figures back and the MAIN MENU button in, once.
  void gameoverMenuLeftMove();

 private:
  /// Buttons and their texts, which wait beyond the right edge and slide as one.
  using Panel = std::vector<engine::Node*>;

  void choicesMade() override;
  void finish(Ending ending) override;

  Panel addMainMenuPanel();
  Panel addRematchPanel();
  void rematchLeftMove();
  void rematchRightMove();
  void removeRequestRematchText() { rematchRequestLabel_.remove(); }
  void answer(const std::function<void()>& pressed);

  Buttons buttons_;
  Panel mainMenuPanel_;
  Panel rematchPanel_;
  engine::Handle<engine::Label> rematchRequestLabel_;
  bool rematchAnswered_ = false;
  bool mainMenuIsIn_ = false;
};
