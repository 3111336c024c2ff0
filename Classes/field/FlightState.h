#pragma once

/// How far the current pitch has come. The components of a play layer share one of these, and
/// each moves it on as the pitch goes from the button through the swing to the field reset.
struct FlightState {
  bool ballStartFlag = false;     ///< The pitch button was pressed and has not come back.
  bool creatBattFlag = false;     ///< This pitch has had its one bat.
  bool swingOutFlag = false;      ///< The swing missed; no bat can be made any more.
  bool ballHitTag = false;        ///< The ball has touched the bat.
  bool goldPieceTaken = false;    ///< The ball has collected a piece of the gold bat.
  bool cameraStopFlag = false;    ///< The result is decided and the camera stands still.
  bool zeroComeBackFlag = false;  ///< The result has been shown; the field may be reset.
  bool objectTag = false;         ///< The next step resets the field.

  /// The field reset's share. The pitch button and the closing of a flight keep their own time.
  void clearFlight() {
    *this = {.ballStartFlag = ballStartFlag, .zeroComeBackFlag = zeroComeBackFlag};
  }
};
