/*
 * Holds the pitch scripts of both leagues as constant tables and exports one window onto them for
 * each league. Every array is one cycle, made of sets of three numbers, and a single row lines all
 * the cycles up. The windows are halves of that row, so a cycle's place in it decides both its
 * league and its step.
 */
#include "classic/LeagueCycles.h"

namespace {

// The shortest cycle of all, a single set, which makes MINOR's opening step a brief one.
constexpr PitchSet ballCycle1[] = {{0, 0, 0}};
constexpr PitchSet ballCycle2[] = {{0, 25, 42}, {16, 16, 40}};
constexpr PitchSet ballCycle3[] = {{4, 4, 31}, {41, 4, 25}};
constexpr PitchSet ballCycle4[] = {{0, 42, 16}, {3, 3, 31}, {41, 42, 42}};
constexpr PitchSet ballCycle5[] = {{0, 25, 5}, {41, 42, 42}};
constexpr PitchSet ballCycle6[] = {{0, 25, 19}, {0, 16, 42}, {3, 31, 41}};
constexpr PitchSet ballCycle7[] = {{4, 25, 20}, {0, 7, 31}, {41, 5, 0}};
constexpr PitchSet ballCycle8[] = {{0, 19, 0}, {42, 16, 40}, {41, 7, 31}};
constexpr PitchSet ballCycle9[] = {{0, 25, 19}, {7, 25, 42}, {41, 42, 42}};
constexpr PitchSet ballCycle10[] = {{19, 0, 25}, {3, 3, 32}, {41, 42, 42}};
constexpr PitchSet ballCycle11[] = {{40, 37, 38}, {4, 4, 25}, {41, 42, 42}};
constexpr PitchSet ballCycle12[] = {{0, 4, 20}, {16, 7, 37}, {0, 41, 42}};
constexpr PitchSet ballCycle13[] = {{0, 37, 42}, {0, 9, 31}, {0, 9, 25}};
constexpr PitchSet ballCycle14[] = {{7, 42, 20}, {40, 42, 38}, {41, 42, 42}};
// MINOR's last cycle has twelve sets, where its others have three at most.
constexpr PitchSet ballCycle15[] = {{4, 7, 21},   {37, 11, 38}, {8, 32, 8},   {26, 26, 13},
                                    {41, 42, 42}, {13, 13, 32}, {42, 13, 26}, {26, 13, 42},
                                    {42, 42, 42}, {42, 42, 42}, {42, 42, 42}, {41, 42, 42}};
// MAJOR's cycles begin here. Its opening one has four sets against the single set of MINOR's.
constexpr PitchSet ballCycle16[] = {{26, 21, 0}, {9, 32, 40}, {9, 9, 27}, {9, 26, 41}};
constexpr PitchSet ballCycle17[] = {
    {37, 42, 38}, {0, 17, 22}, {10, 9, 33}, {41, 42, 42}, {42, 42, 40}};
constexpr PitchSet ballCycle18[] = {
    {22, 23, 17}, {13, 13, 21}, {9, 9, 27}, {41, 42, 42}, {42, 42, 40}};
constexpr PitchSet ballCycle19[] = {
    {42, 20, 26}, {37, 39, 42}, {23, 17, 42}, {42, 10, 32}, {41, 42, 42}};
constexpr PitchSet ballCycle20[] = {
    {23, 17, 42}, {42, 14, 21}, {14, 14, 26}, {42, 42, 40}, {41, 42, 42}};
constexpr PitchSet ballCycle21[] = {{2, 2, 28}, {24, 24, 18}, {11, 33, 11}, {41, 42, 42}};
constexpr PitchSet ballCycle22[] = {{1, 1, 29},   {24, 17, 22}, {42, 14, 32},
                                    {13, 13, 27}, {41, 42, 42}, {42, 42, 40}};
constexpr PitchSet ballCycle23[] = {
    {40, 29, 1}, {17, 24, 23}, {26, 26, 14}, {40, 42, 42}, {42, 42, 40}};
constexpr PitchSet ballCycle24[] = {
    {0, 2, 28}, {27, 42, 21}, {37, 13, 39}, {10, 10, 33}, {41, 42, 42}};
constexpr PitchSet ballCycle25[] = {
    {1, 1, 30}, {24, 24, 18}, {11, 32, 11}, {42, 42, 40}, {42, 42, 40}};
constexpr PitchSet ballCycle26[] = {
    {1, 29, 1}, {6, 34, 0}, {24, 24, 18}, {14, 14, 27}, {41, 42, 42}};
constexpr PitchSet ballCycle27[] = {
    {30, 30, 1}, {6, 35, 0}, {39, 13, 42}, {15, 15, 33}, {42, 41, 41}};
constexpr PitchSet ballCycle28[] = {{1, 30, 29},  {12, 12, 35}, {6, 12, 34},
                                    {15, 15, 21}, {15, 15, 26}, {41, 42, 42}};
constexpr PitchSet ballCycle29[] = {{1, 30, 1},   {6, 35, 0},   {0, 6, 36},
                                    {11, 11, 33}, {14, 14, 27}, {42, 41, 41}};
// The longest cycle, with 22 sets; MAJOR's others have four to six.
constexpr PitchSet ballCycle30[] = {
    {1, 1, 30},   {0, 12, 34},  {12, 12, 36}, {18, 24, 22}, {41, 42, 42}, {24, 15, 33},
    {11, 15, 12}, {33, 15, 24}, {38, 13, 39}, {15, 36, 33}, {12, 36, 6},  {21, 27, 15},
    {15, 24, 24}, {15, 33, 24}, {0, 14, 24},  {24, 33, 15}, {0, 38, 24},  {15, 24, 33},
    {15, 39, 24}, {12, 24, 15}, {24, 15, 33}, {15, 12, 24}};

// The order matters: indices 0 to 14 are MINOR's steps 1 to 15, and 15 to 29 are MAJOR's, so
// `ballCycle21` at index 20 is MAJOR's step 6. One more entry would make 31, and index 15 would
// then belong to neither league. When cycles change places, check the `newPitches` table too,
// which ties pitch families to steps.
constexpr BallCycleInfo ballCycleNumber[] = {
    {ballCycle1},  {ballCycle2},  {ballCycle3},  {ballCycle4},  {ballCycle5},  {ballCycle6},
    {ballCycle7},  {ballCycle8},  {ballCycle9},  {ballCycle10}, {ballCycle11}, {ballCycle12},
    {ballCycle13}, {ballCycle14}, {ballCycle15}, {ballCycle16}, {ballCycle17}, {ballCycle18},
    {ballCycle19}, {ballCycle20}, {ballCycle21}, {ballCycle22}, {ballCycle23}, {ballCycle24},
    {ballCycle25}, {ballCycle26}, {ballCycle27}, {ballCycle28}, {ballCycle29}, {ballCycle30}};

// A view, not a copy. The windows cut from it stay valid because the arrays have static storage.
constexpr std::span everyCycle{ballCycleNumber};

}  // namespace

// These constants are visible to other files only because the header, included above, declares
// them extern; a const at namespace scope is otherwise local to its file. With constinit they are
// ready before any dynamic initialization reads them.
constinit const PitchWindow minorPitchWindow = everyCycle.first(15);
constinit const PitchWindow majorPitchWindow = everyCycle.last(15);
