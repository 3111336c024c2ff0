#pragma once

#include "engine/scene/Sprite.h"

/// The cells of the sheet of faces.
enum class FaceCell { neutral, worried, confident, cheering, dismayed, winner, loser };

/// A player's face. It has a mood, which lasts, and reacts for a moment to a home run or an out.
/// While the result screen is up, only `show` changes it.
class Face : public engine::Sprite {
 public:
  static constexpr std::string_view sheet = "face-hd.png";

  Face();

  void show(FaceCell cell);
  /// Neutral and at rest, for the start of a race.
  void reset();

  /// Changes with a squash. Cheering and dismay pass; any other cell becomes the mood.
  void set(FaceCell cell);
  /// Takes on a mood when the present reaction is over.
  void setMoodAfterReaction(FaceCell mood) { mood_ = mood; }

  /// A small sign of life.
  void bounce();

 private:
  void faceNormal();

  FaceCell mood_ = FaceCell::neutral;
};
