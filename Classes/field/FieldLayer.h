#pragma once

#include <optional>

#include "field/Bursts.h"
#include "field/Course.h"
#include "field/CrashScorer.h"
#include "field/EyePreview.h"
#include "field/FlightJudge.h"
#include "field/PitchHistory.h"
#include "field/PlayLayer.h"
#include "field/TargetField.h"

/// A play layer for the modes that are played on a ball field, where a pitch ends as an out or a
/// distance. To the basics it adds the judge, the eye, the course and its targets.
class FieldLayer : public PlayLayer {
 public:
  struct Settings {
    PlayLayer::Settings play;
    FlightRecord record;
    FlightJudge::Rules judge;
    bool hasEye = true;
    /// The wall behind the batter is either a backstop, which stays and puts the ball out, or
    /// just a wall, which is gone after the first flight.
    bool hasBackstop = false;
    BurstSettings bursts;
    CourseLayout course;
    bool& scrollerStopFlag;
    CrashSettings crashes;
    TargetRules targets;
  };

 protected:
  FieldLayer(const Settings& settings, float& prevSwingSpeed);

  // What a mode decides.

  /// Uses up the next slot of the mode's pitch script.
  virtual int nextPitchCode() = 0;
  /// The same for the eye, which has to know now what a repeat will be.
  virtual int nextBall() { return history_.resolveRepeat(nextPitchCode()); }

  // What a mode may extend.

  /// Adds what the mode has of its own as the scene starts, ahead of the course and the targets.
  virtual void setOutField() {}
  virtual void creatBall(int code);
  /// A flight has scored; for the achievement counters.
  virtual void countFinish(Finish) {}
  /// One thing that the ball touches in this step.
  virtual void touch(BodyId body);
  /// Nothing more will be pitched.
  virtual void viewGameover();
  void resetGame() override;
  void resetField() override;
  /// Also asks for the field reset.
  void pitchVisible() override;
  void goldOkComplete() override;

  // The stages that a mode calls.

  /// Starts the scene's first game.
  void startGame();
  /// Starts another game in place of this one. The next step clears what is left of it.
  void restartGame();
  /// Makes a bat if the finger asks for one, and gives a missed swing out.
  void watchSwing();
  /// Moves the camera after a batted ball, and builds the ground and the course as it comes.
  void followFlight();
  void walkContacts();

  PitchHistory history_;
  FlightJudge judge_;
  Bursts bursts_;
  Course course_;
  CrashScorer crashes_;
  TargetField targets_;

 private:
  void windUp() final { judge_.forgetOut(); }
  void ballPitch() final;
  void touchControls(engine::Point at) final;
  void tidyUp() final { judge_.parkFlag(); }
  void addWall(bool isBackstop);

  int& goldBallFlag_;
  std::optional<EyePreview> eye_;
};
