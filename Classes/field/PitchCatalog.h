#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

// Everything that is fixed about a pitch type: how it leaves the pitcher, how it bends on the
// way and which face it shows. Every mode throws from this one catalogue.

/// The codes of a pitch table that stand for a rule instead of a type.
namespace pitchCode {
inline constexpr int goldDouble = 40;
inline constexpr int goldTriple = 41;
inline constexpr int repeat = 42;
}  // namespace pitchCode

/// Types of one family share a face and a shape of flight. The values are the cells of the
/// ball-face and ball-position sheets.
enum class PitchFamily {
  plain,
  fastball,
  rising,
  dropping,
  sBall,
  reverseSBall,
  slowing,
  slowAndFast,
  brakeAndGo,
  ninja,
  giant = 12,
  cutter = 14,
};

/// Each family's face, and the diagram of its flight.
inline constexpr std::string_view ballFaceSheet = "ballFace-hd.png";
inline constexpr std::string_view ballPositionSheet = "ballPosition-hd.png";

/// The cells that show a gold ball's multiplier.
inline constexpr int goldDoubleCell = 10;
inline constexpr int goldTripleCell = 11;

inline constexpr int curveColumnCount = 10;
/// The column in the middle of the screen, where a pitch shows its family.
inline constexpr int revealColumn = 5;

struct PitchLaunch {
  engine::Point impulse;  ///< Six times the impulse that the ball is given, in newton-seconds.
  float height;           ///< Design units. A ninja pitch draws its own.
};

PitchFamily pitchFamily(int type);
PitchLaunch pitchLaunch(int type);

/// Straight pitches cross only the reveal column; the others cross all ten.
bool isStraightPitch(int type);

/// The push that a column gives a pitch in each step of their overlap, in newton-seconds.
engine::Point curveImpulse(int type, int column);

/// Where a cell lies in the ball-face and ball-position sheets.
engine::Rect familyCell(int cell);
inline engine::Rect familyCell(PitchFamily family) { return familyCell(static_cast<int>(family)); }

/// The cell that announces a type or a gold code.
engine::Rect previewCell(int code);
