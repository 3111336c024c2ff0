/*
 * Shows the names and faces of both players and changes the faces as the race goes on.
 * setupStringsWithOtherPlayerId() has to come before startRace(), which uses both faces without a
 * check. The setters and the calls for standing and result do nothing while there are no faces.
 */
#include "match/RaceFaces.h"

#include "engine/ui/TrueTypeLabel.h"
#include "shell/Design.h"
#include "shell/Slot.h"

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
      name, standardFace, nameFontSize);
}

}  // namespace

RaceFaces::RaceFaces() : faceBatch_(add<SpriteBatch>(batchSlot.with(), Face::sheet)) {}

void RaceFaces::setupStringsWithOtherPlayerId(std::string_view opponentName) {
  addName(*this, "Me", nameInset, anchors::bottomLeft);
  // Anchored at its right end, so a long name grows towards the middle and not off the screen.
  addName(*this, opponentName, design::screenWidth - nameInset, anchors::bottomRight);
  myFace_ = addFace(faceBatch_, myFaceSlot, faceInset);
  opponentFace_ = addFace(faceBatch_, opponentFaceSlot, design::screenWidth - faceInset);
}

void RaceFaces::myFaceSet(FaceCell cell) {
  if (myFace_) myFace_->set(cell);
}

void RaceFaces::youFaceSet(FaceCell cell) {
  if (opponentFace_) opponentFace_->set(cell);
}

void RaceFaces::startRace() {
  myFace_->reset();
  opponentFace_->reset();
  bouncing_.start(*this, bounceInterval, [this] { faceAction(); });
}

void RaceFaces::showStanding(RaceBars::Standing standing, bool iAmCheering) {
  // With neither player close to the end, the faces keep what they show.
  if (!myFace_ || (!standing.iAmClose && !standing.opponentIsClose)) return;
  // Each mood depends on the rival alone. If only this player is close, this face is confident and
  // the other worried; if both are close, both worry.
  const auto moodFor = [](bool rivalIsClose) {
    return rivalIsClose ? FaceCell::worried : FaceCell::confident;
  };
  const FaceCell myMood = moodFor(standing.opponentIsClose);
  // While this player cheers, the mood is left to follow the reaction instead of replacing it.
  iAmCheering ? myFace_->setMoodAfterReaction(myMood) : myFaceSet(myMood);
  youFaceSet(moodFor(standing.iAmClose));
}

void RaceFaces::showResult(MatchResult result) {
  if (!myFace_) return;
  // A draw gives both players the winner's face, since each line picks the loser's for one result
  // only.
  myFace_->show(result == MatchResult::lose ? FaceCell::loser : FaceCell::winner);
  opponentFace_->show(result == MatchResult::win ? FaceCell::loser : FaceCell::winner);
}

void RaceFaces::faceAction() {
  myFace_->bounce();
  opponentFace_->bounce();
}
