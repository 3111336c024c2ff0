/*
 * Holds the pitch scripts of the added modes as constant data. Pitch numbers are grouped by three
 * into sets, sets into cycles of varying length, and six cycles into the table of a mode, which is
 * published through that mode's window. Since the sixth cycle is the endless one, appending or
 * reordering cycles changes what a long game settles on.
 */
#include "added/AddedCycles.h"

namespace {

// Pads the later part of some cycles and makes up the whole of others. The closing cycles of
// faster, bunt and giant hold nothing else, so a long game in those modes stays on this one
// number.
constexpr PitchSet repeats{42, 42, 42};

constexpr PitchSet ballCycle1New[] = {{0, 25, 20}, {3, 4, 31}};
constexpr PitchSet ballCycle2New[] = {{37, 40, 19}, {1, 2, 28}, {16, 22, 34}};
constexpr PitchSet ballCycle3New[] = {{5, 8, 32}, {42, 26, 21}, repeats, repeats, repeats};
constexpr PitchSet ballCycle4New[] = {{23, 17, 29}, repeats, repeats, repeats};
constexpr PitchSet ballCycle5New[] = {{38, 41, 42}, {42, 6, 35}, {7, 9, 27}, {11, 13, 21},
                                      {10, 33, 11}, repeats,     repeats,    repeats};
// Total settles on this cycle of seventeen sets: five varied ones, then twelve repeats.
constexpr PitchSet ballCycle6New[] = {
    {12, 12, 36}, {23, 24, 18}, {41, 36, 39}, {29, 2, 30}, {14, 15, 42}, repeats,
    repeats,      repeats,      repeats,      repeats,     repeats,      repeats,
    repeats,      repeats,      repeats,      repeats,     repeats};

constexpr PitchSet ballCycle7New[] = {{5, 12, 15}};
constexpr PitchSet ballCycle8New[] = {{73, 74, 75}};
constexpr PitchSet ballCycle9New[] = {{76, 77, 73}};
constexpr PitchSet ballCycle10New[] = {{76, 42, 74}};
constexpr PitchSet ballCycle11New[] = {{42, 77, 42}};
constexpr PitchSet ballCycle12New[] = {repeats};

// A set has three places to fill, so a script that wants a single number writes it three times.
// Here all nine places hold 0.
constexpr PitchSet ballCycle13New[] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
constexpr PitchSet ballCycle14New[] = {{1, 1, 1}, {1, 1, 1}, {2, 2, 2}};
constexpr PitchSet ballCycle15New[] = {{3, 31, 0}, {0, 3, 3}, {31, 0, 31}};
constexpr PitchSet ballCycle16New[] = {{42, 42, 0}};
constexpr PitchSet ballCycle17New[] = {{0, 42, 42}};
constexpr PitchSet ballCycle18New[] = {repeats, repeats, repeats, repeats};

// Giant's first five cycles use the numbers 43 to 57 once each: the pairs count up from 43 to 52,
// and the third places from 53 to 57.
constexpr PitchSet ballCycle19New[] = {{43, 44, 53}};
constexpr PitchSet ballCycle20New[] = {{45, 46, 54}};
constexpr PitchSet ballCycle21New[] = {{47, 48, 55}};
constexpr PitchSet ballCycle22New[] = {{49, 50, 56}};
constexpr PitchSet ballCycle23New[] = {{51, 52, 57}};
constexpr PitchSet ballCycle24New[] = {repeats};

constexpr PitchSet ballCycle25New[] = {{63, 68, 70}, {68, 68, 63}};
constexpr PitchSet ballCycle26New[] = {{69, 69, 64}, {65, 70, 42}};
constexpr PitchSet ballCycle27New[] = {{65, 68, 63}, {71, 71, 63}, {65, 63, 66}};
constexpr PitchSet ballCycle28New[] = {{67, 63, 42}, {70, 68, 67}, {63, 67, 72}, {71, 69, 64}};
constexpr PitchSet ballCycle29New[] = {{72, 72, 67}, {64, 63, 66}, {63, 63, 65}, {72, 72, 67}};
// Cutter settles on this cycle, which is not plain repeats: eight of its twelve places are 42, and
// the first place of each set is another number.
constexpr PitchSet ballCycle30New[] = {{70, 42, 42}, {63, 42, 42}, {70, 42, 42}, {72, 42, 42}};

// The numbering of the cycles runs on through the tables: 1 to 6 here, 7 to 12 in the next, and up
// to 30 in the last.
constexpr BallCycleInfo totalCycles[] = {{ballCycle1New}, {ballCycle2New}, {ballCycle3New},
                                         {ballCycle4New}, {ballCycle5New}, {ballCycle6New}};
constexpr BallCycleInfo fasterCycles[] = {{ballCycle7New},  {ballCycle8New},  {ballCycle9New},
                                          {ballCycle10New}, {ballCycle11New}, {ballCycle12New}};
constexpr BallCycleInfo buntCycles[] = {{ballCycle13New}, {ballCycle14New}, {ballCycle15New},
                                        {ballCycle16New}, {ballCycle17New}, {ballCycle18New}};
constexpr BallCycleInfo giantCycles[] = {{ballCycle19New}, {ballCycle20New}, {ballCycle21New},
                                         {ballCycle22New}, {ballCycle23New}, {ballCycle24New}};
constexpr BallCycleInfo cutterCycles[] = {{ballCycle25New}, {ballCycle26New}, {ballCycle27New},
                                          {ballCycle28New}, {ballCycle29New}, {ballCycle30New}};

}  // namespace

// A const at namespace scope is private to its file unless declared extern first, so these need
// the header included above to be visible elsewhere. constinit has them ready before any start-up
// code runs, whatever the order of the files.
constinit const PitchWindow totalPitchWindow = totalCycles;
constinit const PitchWindow fasterPitchWindow = fasterCycles;
constinit const PitchWindow buntPitchWindow = buntCycles;
constinit const PitchWindow giantPitchWindow = giantCycles;
constinit const PitchWindow cutterPitchWindow = cutterCycles;
