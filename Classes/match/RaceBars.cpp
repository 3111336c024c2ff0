/*
 * Keeps the race in the horizontal scales of two bar pictures, with no separate count of progress.
 * Points become a bar step, the step stretches a bar, and both the standing and the result are
 * read back from the scales.
 */
#include "match/RaceBars.h"

#include <algorithm>
#include <cmath>

#include "shell/Design.h"

using namespace engine;

namespace {

// In design units. Each bar starts just off its edge.
constexpr float overhang = 10;
constexpr float raceLength = 230;
// 70 percent of 230 is 161 units.
constexpr float closeMark = raceLength * 70 / 100;

constexpr float stepsPerHundredPoints = 4;

void startAt(BarPictures& bar, float x) {
  bar.slice().setPosition({design::x(x), bar.slice().position().y});
}

}  // namespace

int RaceBars::barStepFor(int points) {
  // 75 points give 0.75 * 4 = 3 units and 50 give 2. Fractions are dropped: 30 points give 1.2 and
  // move the bar by 1, and fewer than 25 do not move it.
  return static_cast<int>(static_cast<float>(points) / 100 * stepsPerHundredPoints);
}

RaceBars::RaceBars()
    : myBar_(*this, BarPictures::green),
      opponentBar_(*this, BarPictures::green, {BarPictures::barTag, BarPictures::barTag}) {
  BarPictures::addTrough(*this);
  startAt(myBar_, -overhang);
  startAt(opponentBar_, design::screenWidth + overhang);

  Sprite& opponentBarCap = opponentBar_.tip();
  opponentBarCap.setRotation(180);
  opponentBarCap.setAnchor(anchors::topLeft);
  opponentBarCap.frame().texture->useNearestSampling();
  reset();
}

void RaceBars::reset() {
  myBar_.stretch(design::hd());
  opponentBar_.stretch(design::hd());
}

void RaceBars::advanceMine(int barStep) {
  myBar_.flash();
  myBar_.stretch(myLength() + BarPictures::scaleFor(static_cast<float>(barStep)));
}

// Until its first step the bar points off the screen. That step also turns it round, and from then
// on it is the mirror image of this player's.
void RaceBars::advanceOpponent(int barStep) {
  opponentBar_.flash();
  // The absolute value copes with the positive scale set by reset() as well as the negative ones
  // that follow.
  const float length =
      std::abs(opponentLength()) + BarPictures::scaleFor(static_cast<float>(barStep));
  // The cap stops this bar at the middle, which is why judge() cuts back only the other one.
  opponentBar_.stretch(-std::min(length, BarPictures::scaleFor(raceLength)));
}

RaceBars::Standing RaceBars::standing() const {
  return {.iAmClose = myLength() >= BarPictures::scaleFor(closeMark),
          .opponentIsClose = opponentLength() >= BarPictures::scaleFor(closeMark)};
}

std::optional<MatchResult> RaceBars::judge() {
  const float end = BarPictures::scaleFor(raceLength);
  const bool opponentIsThere = opponentLength() >= end;
  // Both bars are measured before a result is chosen, so two bars at the middle make a draw, not a
  // win for this side.
  if (myLength() < end) return opponentIsThere ? std::optional(MatchResult::lose) : std::nullopt;

  myBar_.stretch(end);
  return opponentIsThere ? MatchResult::draw : MatchResult::win;
}
