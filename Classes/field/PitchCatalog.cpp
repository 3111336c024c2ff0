/*
 * Answers every question about a pitch type from two constant tables, one with a family and a
 * launch for each type and one with the pushes of those types that bend. Both are searched by type
 * number, through entryOf() and curveOf(). A type must be in the first table, while its absence
 * from the second is an ordinary answer that means no curve. The family's number doubles as a cell
 * number, which familyCell() turns into a rectangle of the face sheets.
 */
#include "field/PitchCatalog.h"

#include <algorithm>
#include <cassert>
#include <iterator>

using namespace engine;

namespace {

using enum PitchFamily;

// The type is stored and searched for, not used as an index, because the numbers have gaps: 40 to
// 42 are rule codes and 58 to 62 do not occur. Type 43 therefore stands at index 40.
struct PitchType {
  int type;
  PitchFamily family;
  PitchLaunch launch;
};

// A row exists only for types that bend: 16 to 36, 53 to 57 and 63 to 67. Adding a row for a
// fastball would also make isStraightPitch() false for it.
struct PitchCurve {
  int type;
  // Index 0 is the column nearest the batter and index 9 the one nearest the pitcher. Columns left
  // out at the end of a row would be zero.
  Point impulses[curveColumnCount];
};

// clang-format off
constexpr PitchType pitchTypes[] = {
    {0, plain, {{-130, 65}, 150}},
    {1, plain, {{-80, 125}, 150}},
    {2, plain, {{-100, 100}, 150}},
    {3, fastball, {{-210, 40}, 155}},
    {4, fastball, {{-220, 57}, 150}},
    {5, fastball, {{-230, 45}, 155}},
    {6, fastball, {{-240, 35}, 140}},
    {7, fastball, {{-250, 58}, 150}},
    {8, fastball, {{-260, 30}, 155}},
    {9, fastball, {{-271, 59}, 150}},
    {10, fastball, {{-283, 40}, 150}},
    {11, fastball, {{-288, 35}, 150}},
    {12, fastball, {{-293, 40}, 140}},
    {13, fastball, {{-298, 57}, 143}},
    {14, fastball, {{-302, 50}, 150}},
    {15, fastball, {{-306, 54}, 145}},
    {16, rising, {{-148, -23}, 147}},
    {17, rising, {{-182, -30}, 146}},
    {18, rising, {{-220, -32}, 150}},
    {19, sBall, {{-100, 70}, 152}},
    {20, sBall, {{-135, 70}, 153}},
    {21, sBall, {{-178, 60}, 153}},
    {22, reverseSBall, {{-140, -20}, 146}},
    {23, reverseSBall, {{-165, -30}, 146}},
    {24, reverseSBall, {{-210, -32}, 150}},
    {25, dropping, {{-110, 64}, 151}},
    {26, dropping, {{-157, 60}, 151}},
    {27, dropping, {{-195, 50}, 151}},
    {28, slowAndFast, {{-90, 100}, 150}},
    {29, slowAndFast, {{-82, 130}, 150}},
    {30, slowAndFast, {{-80, 125}, 150}},
    {31, slowing, {{-200, 50}, 150}},
    {32, slowing, {{-280, 50}, 150}},
    {33, slowing, {{-350, 45}, 150}},
    {34, brakeAndGo, {{-270, 30}, 140}},
    {35, brakeAndGo, {{-280, 30}, 140}},
    {36, brakeAndGo, {{-310, 30}, 140}},
    {37, ninja, {{-160, 50}, 150}},
    {38, ninja, {{-180, 50}, 150}},
    {39, ninja, {{-220, 50}, 150}},
    {43, giant, {{-200, -90}, 350}},
    {44, giant, {{-210, -25}, 285}},
    {45, giant, {{-240, -70}, 320}},
    {46, giant, {{-260, -105}, 290}},
    {47, giant, {{-280, -70}, 295}},
    {48, giant, {{-290, -150}, 350}},
    {49, giant, {{-300, -135}, 285}},
    {50, giant, {{-310, -185}, 330}},
    {51, giant, {{-320, -100}, 285}},
    {52, giant, {{-330, -220}, 350}},
    {53, giant, {{-180, -10}, 285}},
    {54, giant, {{-190, -20}, 285}},
    {55, giant, {{-200, 0}, 290}},
    {56, giant, {{-220, -25}, 290}},
    {57, giant, {{-250, -58}, 310}},
    {63, cutter, {{-230, 20}, 160}},
    {64, cutter, {{-270, 10}, 160}},
    {65, cutter, {{-370, 10}, 160}},
    {66, cutter, {{-420, 20}, 160}},
    {67, cutter, {{-460, 20}, 160}},
    {68, cutter, {{-230, 20}, 170}},
    {69, cutter, {{-270, 20}, 170}},
    {70, cutter, {{-370, 10}, 170}},
    {71, cutter, {{-420, 20}, 170}},
    {72, cutter, {{-460, 20}, 170}},
    {73, fastball, {{-315, 13}, 130}},
    {74, fastball, {{-330, 7}, 158}},
    {75, fastball, {{-360, 46}, 152}},
    {76, fastball, {{-400, 0}, 156}},
    {77, fastball, {{-450, 53}, 140}},
};

// Columns count from the batter's side, so a pitch meets the last one first.
constexpr PitchCurve PitchCurveImpulseTable[] = {
    {16, {{0, 0.4f}, {0, 0.4f}, {0, 0.4f}, {0, 0.2f}, {0, 0.2f},
          {0, 0.5f}, {0, 0.7f}, {0, 1.1f}, {0, 1.1f}, {0, 0}}},
    {17, {{0, 0.4f}, {0.4f, 0.5f}, {0, 0.4f}, {0, 0.2f}, {0, 0.2f},
          {0, 0.5f}, {0, 0.8f}, {0, 1.2f}, {0, 1.2f}, {0, 0}}},
    {18, {{0, 0.3f}, {0, 0.3f}, {0, 0.3f}, {0, 0.2f}, {0, 0.4f},
          {0, 0.7f}, {0, 1}, {0, 1.1f}, {0, 1}, {0, 0}}},
    {19, {{-0.2f, 0.4f}, {-0.2f, 0.3f}, {0, 0.3f}, {0, 0.9f}, {0, 1.2f},
          {0, 1.5f}, {0, 1.3f}, {0, -0.6f}, {0, -0.4f}, {0, 0}}},
    {20, {{-0.2f, 0.3f}, {-0.2f, 0.3f}, {-0.1f, 0.3f}, {-0.1f, 0.1f}, {0, 0.5f},
          {0, 1.8f}, {0, 1.6f}, {0, -0.9f}, {0, -0.9f}, {0, 0}}},
    {21, {{0, 0.3f}, {0, 0.3f}, {0, 0.3f}, {0, 0}, {0, 0.6f},
          {0, 1.9f}, {0, 1.5f}, {0, -0.8f}, {0, -1.3f}, {0, 0}}},
    {22, {{0, 0}, {0, 0}, {0, 0}, {0, -0.7f}, {0.1f, -0.9f},
          {0.1f, -0.4f}, {0.2f, 1.5f}, {0, 1.2f}, {0, 1.4f}, {0, 0}}},
    {23, {{0, 0}, {0, 0}, {0, -0.2f}, {0, -0.3f}, {0.1f, -0.6f},
          {0.1f, -0.7f}, {0, 0.9f}, {0, 1.2f}, {0, 1.3f}, {0, 0}}},
    {24, {{0, -0.2f}, {0, -0.2f}, {0, -0.3f}, {0, -0.5f}, {0, -0.9f},
          {0, -1.1f}, {0, 0.6f}, {0, 1.1f}, {0, 1.2f}, {0, 0}}},
    {25, {{0, 0}, {0, 0}, {0, 0}, {0, 0.1f}, {0, 0.1f},
          {0, -0.1f}, {-0.1f, -0.3f}, {-0.1f, 0}, {-0.1f, 0}, {0, 0}}},
    {26, {{0, 0}, {0, 0}, {0, 0}, {0, -0.2f}, {0, -0.3f},
          {0, -0.5f}, {-0.2f, -0.6f}, {-0.2f, -0.4f}, {-0.1f, 0}, {-0.1f, 0}}},
    {27, {{0, 0}, {0, 0}, {0, 0}, {0.2f, 0}, {0.2f, -0.4f},
          {0.2f, -0.6f}, {-0.1f, -0.9f}, {-0.1f, -0.6f}, {-0.2f, 0}, {-0.1f, 0}}},
    {28, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
          {-3, -2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {29, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
          {0, 0}, {-2.5f, -3.2f}, {0, 0}, {0, 0}, {0, 0}}},
    {30, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
          {-1.6f, -3.7f}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {31, {{0, 0.4f}, {0, 0.4f}, {0, 0.4f}, {0, 0.4f}, {-0.1f, 0.4f},
          {-0.1f, 0.3f}, {0.3f, 0.2f}, {2.6f, 0}, {0, 0}, {0, 0}}},
    {32, {{0, 0.3f}, {0, 0.3f}, {0, 0.3f}, {0, 0.3f}, {-0.1f, 0.3f},
          {-0.1f, 0.2f}, {0, 0}, {4.2f, 0}, {0.7f, 0}, {0, 0}}},
    {33, {{0, 0.3f}, {0, 0.3f}, {0, 0.3f}, {-0.1f, 0.3f}, {-0.1f, 0.3f},
          {-0.1f, 0.2f}, {0, 0.1f}, {6, 0}, {0.5f, 0}, {0, 0}}},
    {34, {{0, 0}, {-1, 0}, {-1.3f, 0}, {-1.4f, 0}, {-1.5f, 0.3f},
          {-1.6f, 0.3f}, {-1.3f, 0.2f}, {-1, 0.2f}, {2.89f, 0}, {0.9f, 0}}},
    {35, {{-1, 0}, {-1, 0}, {-1, 0}, {-1.2f, 0}, {-1.5f, 0.2f},
          {-2.1f, 0.2f}, {-2.1f, 0.2f}, {2.99f, 0.2f}, {1.1f, 0}, {0, 0}}},
    {36, {{-1, 0}, {-1, 0}, {-1.5f, 0}, {-2, 0}, {-1.5f, 0},
          {-1.6f, 0}, {-2.5f, 0}, {3.29f, 0}, {1.4f, 0}, {0, 0}}},
    {53, {{0, 0}, {0, 0}, {0, 0}, {0, 0.1f}, {0, 0.1f},
          {0, -0.1f}, {0, -0.3f}, {0, 0}, {-0.1f, 0}, {0, 0}}},
    {54, {{0, 0}, {0, 0}, {0, 0}, {0, -0.1f}, {0, -0.3f},
          {0, -0.5f}, {-0.1f, -0.5f}, {-0.1f, -0.2f}, {-0.1f, 0}, {0, 0}}},
    {55, {{0, 0}, {0, 0}, {0, 0}, {0, 0.1f}, {0, -0.2f},
          {0, -0.3f}, {-0.1f, -0.3f}, {-0.1f, -0.2f}, {-0.1f, 0}, {0, 0}}},
    {56, {{0, 0}, {0, 0}, {0, 0}, {0, -0.1f}, {0, -0.2f},
          {0, -0.3f}, {-0.1f, -0.4f}, {-0.1f, -0.1f}, {-0.1f, 0}, {0, 0}}},
    {57, {{0, 0}, {0, 0}, {0, 0}, {0, -0.1f}, {0.1f, -0.3f},
          {0.1f, -0.5f}, {0.3f, -0.6f}, {0.1f, -0.3f}, {-0.1f, 0}, {0, 0}}},
    {63, {{-0.1f, 0}, {-0.1f, 0}, {-0.1f, 0}, {-0.1f, 0}, {-0.1f, 0},
          {0, -2}, {-0.1f, 0}, {-0.1f, 0}, {-0.1f, 0}, {0, 0}}},
    {64, {{0, 0.1f}, {0, 0.1f}, {-0.1f, 0.1f}, {-0.1f, 0.1f}, {-0.1f, 0.1f},
          {-0.1f, -1.8f}, {-0.1f, -0.9f}, {-0.1f, 0}, {-0.1f, 0}, {-0.1f, 0}}},
    {65, {{-0.1f, 0}, {-0.1f, 0}, {-0.1f, 0}, {0.1f, 0}, {0.1f, 0},
          {0, -1.9f}, {-0.1f, -2.8f}, {-0.1f, 0}, {-0.1f, 0}, {0, 0}}},
    {66, {{0, 0}, {0, 0.1f}, {0, 0.1f}, {0, 0.1f}, {0, 0},
          {-0.2f, -3}, {-0.1f, -4}, {-0.1f, 0}, {-0.1f, 0}, {0, 0}}},
    {67, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
          {0, -3}, {0, -5}, {-0.1f, 0}, {-0.1f, 0}, {0, 0}}},
};
// clang-format on

const PitchType& entryOf(int type) {
  const auto* entry = std::ranges::find(pitchTypes, type, &PitchType::type);
  // The type has to be one of the table's own. The rule codes 40 to 42 have no entry, so a caller
  // must deal with them before asking for a family or a launch.
  assert(entry != std::end(pitchTypes));
  return *entry;
}

const PitchCurve* curveOf(int type) {
  const auto* curve = std::ranges::find(PitchCurveImpulseTable, type, &PitchCurve::type);
  // Null tells the callers that the type has no pushes; both of them test for it.
  return curve == std::end(PitchCurveImpulseTable) ? nullptr : curve;
}

}  // namespace

// Each call searches the table anew. It is short, and nothing is cached that would have to be kept
// in step with it.
PitchFamily pitchFamily(int type) { return entryOf(type).family; }

PitchLaunch pitchLaunch(int type) { return entryOf(type).launch; }

// Having no curve is not enough, as plain and ninja pitches have none and still do not count as
// straight. Fastball 3, giant 43 and cutter 68 are straight; rising 16, giant 53 and cutter 63
// have a row and are not.
bool isStraightPitch(int type) {
  const PitchFamily family = pitchFamily(type);
  return family != plain && family != ninja && !curveOf(type);
}

Point curveImpulse(int type, int column) {
  // A type without a row gets a zero push in every column, so callers need not ask first whether
  // it bends. The column must lie between 0 and 9, as it is used as an index unchecked. For type
  // 28, column 5 gives (-3, -2) and the other nine give nothing.
  const PitchCurve* curve = curveOf(type);
  return curve ? curve->impulses[column] : Point{};
}

// Takes cells 0 to 15. Cells 0 to 11 fill the sheet row by row, and the last four are looked up.
Rect familyCell(int cell) {
  struct Place {
    int column, row;
  };
  constexpr float side = 56;
  constexpr int cellsPerRow = 4;
  // The added modes' faces stand outside the grid order of the first twelve.
  constexpr int cellsInGridOrder = 12;
  // Indexed by the cell number less 12, so the giant family, cell 12, lies at column 3 of row 3,
  // and the cutter family, cell 14, at column 0 of row 4. A further cell needs an entry here.
  constexpr Place laterCells[] = {{3, 3}, {2, 3}, {0, 4}, {1, 4}};

  // Cell 6 is column 6 % 4 = 2 and row 6 / 4 = 1, which gives a square of 56 at (112, 56).
  const Place place = cell < cellsInGridOrder ? Place{cell % cellsPerRow, cell / cellsPerRow}
                                              : laterCells[cell - cellsInGridOrder];
  return {place.column * side, place.row * side, side, side};
}

// The gold codes have to be caught before the table is asked, since entryOf() knows no such types.
// They show cells 10 and 11, at (112, 112) and (168, 112).
Rect previewCell(int code) {
  switch (code) {
    case pitchCode::goldDouble: return familyCell(goldDoubleCell);
    case pitchCode::goldTriple: return familyCell(goldTripleCell);
    // Everything else must be a real type, so a repeat code has to be replaced by the type it
    // stands for before this call. Type 63 is a cutter, cell 14, and gives the square at (0, 224).
    default: return familyCell(pitchFamily(code));
  }
}
