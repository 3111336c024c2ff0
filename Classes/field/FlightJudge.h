#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Handle.h"
#include "field/FlightCloser.h"
#include "field/FlightState.h"
#include "field/LandingMarker.h"
#include "field/LandingStrip.h"
#include "field/PitchControls.h"

/// The variables of a mode through which its HUD learns about a flight.
struct FlightRecord {
  float& distanceBatt;
  float& maxDistance;
  int& goldBallFlag;
  /// Set by a pitch's first out, to keep a second one back. A mode may do without.
  bool* outLatch = nullptr;
};

/// The ways in which a flight can score.
enum class Finish { landing, courseEnd, homeRun, niceHomeRun };

/// The umpire of the field modes. It decides whether a pitch ends as an out, a landing or a home
/// run, tells the HUD, and hands the flight over to be closed. The first decision stands.
class FlightJudge {
 public:
  struct CourseEnd {
    float line;  ///< Design units. A ball that reaches it scores one more.
    float closingDelay;
  };

  struct Rules {
    std::optional<CourseEnd> courseEnd;
    /// Without this, a batted ball that lands or reaches the end of the course is out.
    bool scoresDistance = true;
    Slot homeRunEffect{44, 44};
    LandingMarker::Grass grass;
  };

  /// The other components of the play layer that the judge works with.
  struct Crew {
    FlightState& flight;
    LandingStrip& strip;
    PitchControls& controls;
    FlightCloser& closer;
  };

  /// `onFinish` is for a mode's achievement counters; the record is up to date when it is called.
  FlightJudge(engine::Node& layer, Crew crew, FlightRecord record, const Rules& rules,
              std::function<void(Finish)> onFinish);

  /// The rules on the ball's position, for every step in which there is a ball.
  void watch(engine::Point ball);

  // The rules on what the ball touches.

  void touchGround(engine::Point ball);
  void touchBackstop();
  void touchHomeRunSensor(engine::Point ball);
  void touchNiceHomeRunSensor(engine::Point ball);

  /// Gives the pitch out, unless it is out already. Returns whether it did.
  bool callOut();
  bool outGiven() const { return record_.outLatch && *record_.outLatch; }
  void forgetOut();

  void parkFlag();

  /// From now on a ball that is still under way brings neither an out nor the pitch button.
  void endGame() { gameIsOver_ = true; }
  /// Forgets the last game and its distances.
  void clearRecord();
  /// Forgets the last flight.
  void reset();

 private:
  struct HomeRun;

  void reachCourseEnd();
  void fallThroughGround(engine::Point ball);
  bool landsInPlay(engine::Point ball) const;
  void scoreHomeRun(const HomeRun& kind, engine::Point ball);
  void measure(float distance);
  void markLanding();

  engine::Node& layer_;
  FlightState& flight_;
  Crew crew_;
  FlightRecord record_;
  Rules rules_;
  std::function<void(Finish)> onFinish_;
  std::optional<LandingMarker> marker_;
  engine::Handle<> homeRunEffect_;
  bool crowdCheered_ = false;
  bool gameIsOver_ = false;
};
