#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "added/AddedTargets.h"
#include "added/ModeFeature.h"
#include "added/newGameBackGround1.h"
#include "field/CourseLayout.h"
#include "field/GoldPieces.h"
#include "field/PitchSequence.h"
#include "hud/Sky.h"
#include "shell/HighScores.h"

/// All that sets one of the five added modes apart from the others. The layers are built from it
/// and never ask which mode they are in.
struct AddedMode {
  /// How a batted ball scores.
  enum class Aim {
    /// By how far it flies, from a full swing.
    distance,
    /// Only in a zone, from a bat that is held still. Anywhere else it is out.
    zones,
  };

  /// The next mode of the chain, and the score in this one that opens it.
  struct Unlock {
    int score;
    int* lock;
    int marker;
    std::string_view title;
  };

  // The game.
  PitchWindow pitches;
  Aim aim = Aim::distance;
  bool hasEye = false;

  // The field.
  CourseLayout course;
  TargetPlan targets;
  GoldSpot goldPiece;
  std::vector<ModeFeature::Maker> features;

  // The look.
  std::vector<std::string_view> sheets;
  Sky sky = daySky;
  bool rainbow = true;
  Landscape landscape;

  // What a finished game leaves behind.
  std::string_view leaderboard;  ///< The host's method that takes the score.
  HighScoreTable table;
  std::optional<Unlock> unlock;
};

/// Where the course of a mode that is played for distance ends, in design units.
inline constexpr float addedCourseEnd = 25000;

/// The mode with this `gamemode` number.
AddedMode describeAddedMode(int modeNumber);
