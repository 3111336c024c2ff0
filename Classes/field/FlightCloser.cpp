/*
 * Runs the way back from a decided flight as a chain of delayed steps that share the flags in
 * FlightState. Without a gold piece, goBattingZone() leads to goBattingZone2() after a pause; with
 * one, it posts a notice, and the chain goes on when goldOk() or goldOkComplete() is called.
 */
#include "field/FlightCloser.h"

#include <utility>

#include "engine/ui/MessageBoxes.h"
#include "hud/GameNotices.h"
#include "hud/GoldPanel.h"

using namespace engine;

namespace {

constexpr float lookAtResult = 0.9f;
constexpr float afterCountPanel = 0.1f;
constexpr float afterCompletionPanel = 1;

}  // namespace

FlightCloser::FlightCloser(Node& layer, FlightState& flight, Hooks hooks)
    : layer_(layer), flight_(flight), hooks_(std::move(hooks)) {}

void FlightCloser::closeAfter(float seconds) {
  layer_.after(seconds, [this] { goBattingZone(); });
}

// A piece's count panel has to be seen; only the completion panel can be tapped away.
void FlightCloser::tap() {
  if (!flight_.zeroComeBackFlag) return;
  if (flight_.goldPieceTaken && !goldCompleteAnimationFlag) return;
  // Clearing the flag makes this tap count once, and the delayed goBattingZone2() will then not
  // bring the button back a second time.
  flight_.zeroComeBackFlag = false;
  hooks_.tidyUp();
  if (goldCompleteAnimationFlag) notifications().post(notice::goldAniStop);
  returnToBatter();
}

void FlightCloser::returnToBatter() {
  flight_.objectTag = true;
  hooks_.pitchVisible();
}

void FlightCloser::goldOk() {
  flight_.goldPieceTaken = false;
  finishAfter(afterCountPanel);
}

void FlightCloser::goldOkComplete() {
  flight_.goldPieceTaken = false;
  finishAfter(afterCompletionPanel);
}

void FlightCloser::goBattingZone() {
  if (flight_.goldPieceTaken) {
    notifications().post(notice::goldEat);
  } else {
    finishAfter(lookAtResult);
  }
}

void FlightCloser::goBattingZone2() {
  hooks_.tidyUp();
  // Reading and clearing in one go lets whichever comes first, a tap or this step, do the return.
  if (std::exchange(flight_.zeroComeBackFlag, false)) returnToBatter();
  if (std::exchange(goldCompleteAnimationFlag, false)) {
    messageBoxes().show("All Level_3up , Gold Effect Apply", "earned a 'Gold Bat'");
  }
}

void FlightCloser::finishAfter(float seconds) {
  layer_.after(seconds, [this] { goBattingZone2(); });
}
