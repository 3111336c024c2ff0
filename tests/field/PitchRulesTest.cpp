/*
 * Checks the rules that turn a script of pitch codes into actual pitches. The sequence tests
 * follow the order in which sets and cycles are dealt, the history tests look at how repeat and
 * gold codes are resolved from flights seen earlier, and the catalogue test sorts types into
 * straight and other ones. Random draws are seeded, then repeated often enough for every possible
 * result to turn up.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "field/PitchCatalog.h"
#include "field/PitchHistory.h"
#include "field/PitchSequence.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Braces evaluate their elements from left to right, so the three calls fill the set in the order
// pitched.
PitchSet nextSet(PitchSequence& sequence) {
  return {sequence.next(), sequence.next(), sequence.next()};
}

TEST(PitchSequence, ShufflesWholeSetsAndRepeatsTheLastCycleInFreshOrders) {
  static constexpr PitchSet opening[] = {{1, 2, 3}};
  static constexpr PitchSet closing[] = {{4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
  static constexpr BallCycleInfo script[] = {{opening}, {closing}};
  std::vector<std::pair<int, bool>> starts;
  PitchSequence sequence([&](const BallCycleInfo& cycle, bool opensGame) {
    starts.emplace_back(cycle.pitchCount(), opensGame);
  });
  srand48(1);
  sequence.start(script);

  EXPECT_EQ(nextSet(sequence), opening[0]);
  EXPECT_THAT(starts, ElementsAre(std::pair{3, true}));
  std::set<std::vector<PitchSet>> orders;
  for (int pass = 0; pass < 100; ++pass) {
    const std::vector sets{nextSet(sequence), nextSet(sequence), nextSet(sequence)};
    ASSERT_THAT(sets, UnorderedElementsAre(closing[0], closing[1], closing[2]));
    orders.insert(sets);
  }
  // Three sets can be ordered in 3! = 6 ways, and all must occur within the 100 passes.
  EXPECT_EQ(orders.size(), 6);
  // One start for the opening cycle and one for each of the 100 passes through the closing cycle.
  EXPECT_EQ(starts.size(), 101);
  EXPECT_EQ(starts.back(), (std::pair{9, false}));

  // Leaves a cycle begun but unfinished, so the restart has to discard its remaining pitches.
  sequence.next();
  sequence.start(script);
  EXPECT_EQ(nextSet(sequence), opening[0]);
}

TEST(PitchHistory, RepeatsAndGoldBallsBorrowASeenFlightButNeverAGoldNinja) {
  PitchHistory history;
  srand48(1);
  history.resolve(20, false);
  history.resolve(38, false);

  std::set<int> repeats, goldFlights;
  for (int draw = 0; draw < 50; ++draw) repeats.insert(history.resolveRepeat(pitchCode::repeat));
  for (int draw = 0; draw < 50; ++draw) {
    goldFlights.insert(history.resolve(pitchCode::goldDouble, false).type);
  }
  EXPECT_THAT(repeats, ElementsAre(20, 38));
  // Type 38 was seen too, yet gold draws give 0 and never 38.
  EXPECT_THAT(goldFlights, ElementsAre(0, 20));
}

TEST(PitchHistory, DrawsAnyOrdinaryTypeWhenNothingHasBeenSeen) {
  std::set<int> repeats, goldFlights;
  srand48(1);
  for (int draw = 0; draw < 1000; ++draw) {
    // A fresh history for each draw keeps earlier draws from counting as seen.
    repeats.insert(PitchHistory().resolve(pitchCode::repeat, false).type);
    goldFlights.insert(PitchHistory().resolve(pitchCode::goldTriple, false).type);
  }
  EXPECT_EQ(repeats.size(), 40);
  EXPECT_EQ(*repeats.rbegin(), 39);
  EXPECT_EQ(*goldFlights.rbegin(), 36);
}

TEST(PitchHistory, TheGoldBatMakesEveryGoldBallTriple) {
  PitchHistory history;
  EXPECT_EQ(history.resolve(5, true).goldBallFlag, 0);
  EXPECT_EQ(history.resolve(pitchCode::goldDouble, false).goldBallFlag, 2);
  EXPECT_EQ(history.resolve(pitchCode::goldTriple, false).goldBallFlag, 3);
  EXPECT_EQ(history.resolve(pitchCode::goldDouble, true).goldBallFlag, 3);
}

TEST(PitchCatalog, OnlyFastballsAndTheUnbentAddedTypesCrossASingleColumn) {
  for (int type = 0; type <= 77; ++type) {
    // Nothing is expected of these types here.
    if ((type >= 40 && type <= 42) || (type >= 58 && type <= 62)) continue;
    const bool single = (type >= 3 && type <= 15) || (type >= 43 && type <= 52) || type >= 68;
    EXPECT_EQ(isStraightPitch(type), single) << type;
  }
}

}  // namespace
