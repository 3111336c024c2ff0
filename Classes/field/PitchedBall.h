#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SpriteBatch.h"
#include "field/PitchCatalog.h"
#include "field/PitchHistory.h"
#include "field/PlayWorld.h"

/// How the sensor columns across the screen bend a pitch.
struct CurveRules {
  int pushesPerColumn = 6;
  bool spendColumns = false;  ///< A column is destroyed by its last push.
};

/// The ball of one pitch, from its launch to the field reset: its body, the pictures that go
/// with it, a ninja pitch's decoys, and the invisible columns that bend its flight.
class PitchedBall {
 public:
  struct Settings {
    Slot faceBatch{7, 7};
    Slot face{4, 4};     ///< In the batch, with the decoys.
    Slot overlay{7, 4};  ///< The gloss, which does not spin with the face.
    std::optional<Slot> ninjaOverlay = Slot{8, 4};
    bool overlayVisible = true;
    bool decoysFitWindow = true;  ///< Their spacing shrinks with a low window.
    CurveRules curves;
  };

  PitchedBall(engine::Node& layer, PlayWorld& world, const Settings& settings);

  void launch(Pitch pitch);
  bool inPlay() const { return body_ != nullptr; }

  // The rest is for a ball in play.

  const Pitch& pitch() const { return pitch_; }
  /// Where `placePictures` last saw it, in the layer.
  engine::Point position() const { return face_->position(); }
  /// Metres a second.
  float speed() const { return body_->GetLinearVelocity().Length(); }
  /// Lying still, or as good as: nothing brakes a rolling ball, so it can creep on for minutes.
  bool atRest() const;

  /// Metres.
  float radius() const { return body_->GetFixtureList()->GetShape()->m_radius; }

  /// Makes it so many times as wide. It keeps its place and its speed, and loses its contacts.
  void grow(float factor);
  /// Catches up with the body. Call it once after each step.
  void placePictures();

  /// Has a node follow the ball and leave the field with it.
  void attach(engine::Node& follower) { followers_.push_back({follower}); }

  /// One step of overlap with a column. Returns whether that has destroyed the column.
  bool crossColumn(int column);

  void dropDecoys();

  /// Takes the ball, if there is one, and all that came with it off the field.
  void clear();

 private:
  struct Follower {
    engine::Handle<> node;
    float rise = 0;
  };

  void addPitchCurveSensors();
  void addPictures(float height);
  void addDecoys(float height);
  engine::Sprite& addFace(engine::Rect cell);
  void addBody(float height);
  void push(engine::Point impulse);
  void reveal();
  bool isNinja() const { return pitchFamily(pitch_.type) == PitchFamily::ninja; }

  engine::Node& layer_;
  PlayWorld& world_;
  Settings settings_;
  engine::SpriteBatch& flightIconBatch_;

  Pitch pitch_{};
  b2Body* body_ = nullptr;
  engine::Handle<engine::Sprite> face_;
  std::vector<Follower> followers_;
  std::vector<engine::Handle<>> decoySprites_;
  std::array<b2Body*, curveColumnCount> curveSensors_{};
  std::array<int, curveColumnCount> curveCounters_{};
  int creepingSteps_ = 0;
};
