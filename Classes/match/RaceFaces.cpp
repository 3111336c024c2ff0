#include "match/RaceFaces.h"

#include "engine/ui/TrueTypeLabel.h"
#include "shell/Design.h"
#include "shell/Slot.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

constexpr float rowY = 280;
constexpr float faceInset = 28;
constexpr float nameInset = 50;
constexpr float nameFontSize = 24;
constexpr float nameSize = 0.5f;

constexpr Slot batchSlot{9, 59};
constexpr Slot nameSlot{9};
constexpr Slot myFaceSlot{0, 0};
constexpr Slot opponentFaceSlot{1, 1};

constexpr float bounceInterval = 3;

Face& addFace(Node& batch, Slot slot, float x) {
  return batch.add<Face>(slot.with({.at = design::point(x, rowY)}));
}

void addName(Node& parent, std::string_view name, float x, Point anchor) {
  parent.add<TrueTypeLabel>(
      nameSlot.with(
          {.at = design::point(x, rowY), .anchor = anchor, .scale = design::hd() * nameSize}),
      name, widgets::systemFace, nameFontSize);
}

}  // namespace

RaceFaces::RaceFaces()
    : faceBatch_(add<SpriteBatch>(batchSlot.with(), Face::sheet)),
      myFace_(addFace(faceBatch_, myFaceSlot, faceInset)),
      opponentFace_(addFace(faceBatch_, opponentFaceSlot, design::screenWidth - faceInset)) {
  addName(*this, "Me", nameInset, anchors::bottomLeft);
  addName(*this, "YOU", design::screenWidth - nameInset, {1, 0});
}

void RaceFaces::startRace() {
  myFace_.reset();
  opponentFace_.reset();
  bouncing_.start(*this, bounceInterval, [this] { faceAction(); });
}

void RaceFaces::showStanding(RaceBars::Standing standing, bool iAmCheering) {
  if (!standing.iAmClose && !standing.opponentIsClose) return;
  const auto moodFor = [](bool rivalIsClose) {
    return rivalIsClose ? FaceCell::worried : FaceCell::confident;
  };
  const FaceCell myMood = moodFor(standing.opponentIsClose);
  iAmCheering ? myFace_.setMoodAfterReaction(myMood) : myFace_.setMood(myMood);
  opponentFace_.setMood(moodFor(standing.iAmClose));
}

void RaceFaces::showResult(MatchResult result) {
  myFace_.show(result == MatchResult::lose ? FaceCell::loser : FaceCell::winner);
  opponentFace_.show(result == MatchResult::win ? FaceCell::loser : FaceCell::winner);
}

void RaceFaces::faceAction() {
  myFace_.bounce();
  opponentFace_.bounce();
}
