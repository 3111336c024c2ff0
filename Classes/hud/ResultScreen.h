#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Timer.h"
#include "hud/ExpMeter.h"
#include "hud/LevelUpChoice.h"
#include "shell/Slot.h"

class Fireworks;

/// What follows "GAME OVER" in every mode: the batter's panel and the game's figures over a dimmed
/// field. It commits the game's achievement counts, runs the experience into the bar and lets the
/// player spend the level-ups. What comes after that is for a derived class to say.
class ResultScreen : public engine::Group {
 public:
  /// One figure, to the right of the panel.
  struct Line {
    std::string text;
    engine::Point at;        ///< Its lower left corner, in design units.
    std::optional<int> tag;  ///< In place of the usual one.
  };

  /// Where the screen's nodes go. The defaults suit a HUD that keeps to `hudSlot`.
  struct Slots {
    /// Raises all that are not named here, in a HUD that has more beneath them.
    int shift = 0;
    LevelUpChoice::Slots choice;
    int expMaxLabelTag = 53;
    int expMaxIconTag = 52;
  };

  struct Settings {
    std::string_view title = "-RESULT-";
    int score = 0;
    /// The HUD's own figure. The title takes its place for as long as the screen is up.
    engine::Handle<> runningScore;
    int bonusLevelUps = 0;
    Line scoreLine;
    engine::Point expAt{260, 193};
    std::vector<Line> otherLines;
    /// Anything shorter than a frame makes one tick a frame.
    float tickSeconds = 0.001f;
    ExpMeter::End runEnd = ExpMeter::End::oneTickPastZero;
    std::span<const PowerUnlock> powerUnlocks = moonStarUnlocks;
    Slots slots;
  };

  /// The usual figures. The longest flight is in design units.
  static Line scoreLine(int score, engine::Point at = {260, 223});
  static Line maxLine(float maxDistance, engine::Point at = {260, 163});

 protected:
  enum class Ending {
    noLevelUp,
    /// Level-ups were earned, but no level is left to raise.
    allLevelsFull,
    /// The player has chosen. Only in this case have the lines slid out.
    levelsChosen,
  };

  ResultScreen(const Settings& settings, Fireworks& fireworks);

  /// The last point of experience has run in.
  virtual void runEnded(bool /*levelUpHappened*/) {}
  /// The last level-up has been spent and the buttons begin to leave.
  virtual void choicesMade() {}
  /// Experience and levels are settled.
  virtual void finish(Ending ending) = 0;

  void slideLines(const engine::Action& slide);
  /// Slides the lines out and calls `then` a moment after they have gone.
  void slideLinesOut(std::function<void()> then);

  engine::Node& scoreLabel() { return scoreLabel_; }
  Fireworks& fireworks() { return fireworks_; }
  int slotShift() const { return slotShift_; }

 private:
  void enteredStage() override;
  void leftStage() override;

  engine::Label& addLine(const Line& line, Slot slot);
  void startRun();
  void stepExp();
  void showPendingExp();
  void endRun();
  void goLevelUp();
  void levelMenuChange();

  Fireworks& fireworks_;
  engine::Handle<> runningScore_;
  float tickSeconds_;
  int slotShift_;
  /// Before the meter, so that it shows the experience held before this game.
  BatterPanel& resultPanel_;
  ExpMeter meter_;
  engine::Node& lines_;
  engine::Label& scoreLabel_;
  engine::Label& expLabel_;
  LevelUpChoice& choice_;
  engine::Handle<> expFullBanner_;
  engine::Timer run_;
};
