/*
 * Builds one pitch out of a physics body and its pictures, and steers it on its way. `launch`
 * clears the last pitch, then adds the columns, the pictures and the body, and pushes the ball
 * off. After each step of the world `placePictures` copies the body's place to the face, and the
 * followers are placed from the face. Each step of overlap with a column goes to `crossColumn`,
 * which pushes the ball again. All bodies belong to `PlayWorld`, and the pointers here are nulled
 * when they are destroyed.
 */
#include "field/PitchedBall.h"

#include <utility>

#include "engine/core/Random.h"
#include "shell/Design.h"
#include "shell/GameApp.h"

using namespace engine;

namespace {

constexpr float creepingSpeed = 0.5f;  // Metres a second.
constexpr int longestCreep = 1800;     // Steps: half a minute.

constexpr float launchX = 490;
constexpr float launchImpulseDivisor = 6;
constexpr float degreesPerRadian = 57.29578f;

// Metres. Ten columns side by side cover the screen.
constexpr float columnWidth = 1.5f;
constexpr float columnHeight = 12.5f;
constexpr float columnCentreY = 5;

// A ninja pitch comes at one of these heights and its decoys at the other two.
constexpr float ninjaHeights[] = {150, 180, 120};
constexpr std::uint8_t unmaskedDecoyOpacity = 80;

}  // namespace

PitchedBall::PitchedBall(Node& layer, PlayWorld& world, const Settings& settings)
    : layer_(layer),
      world_(world),
      settings_(settings),
      flightIconBatch_(layer.add<SpriteBatch>(settings.faceBatch.with(), ballFaceSheet)) {}

void PitchedBall::launch(Pitch pitch) {
  clear();
  // Set before anything else is built, because `isNinja`, the columns and the pictures all read
  // it.
  pitch_ = pitch;
  creepingSteps_ = 0;
  auto [impulse, height] = pitchLaunch(pitch.type);
  if (isNinja()) height = ninjaHeights[randomBelow(std::size(ninjaHeights))];

  addPitchCurveSensors();
  addPictures(height);
  addBody(height);
  // The body has no speed yet, so this counts one creeping step. The first fast step sets the
  // count back to 0.
  placePictures();
  push({impulse.x / launchImpulseDivisor, impulse.y / launchImpulseDivisor});
  gameApp().ballstart();
}

// The slow steps must come in a row, as a single faster one starts the count again. The 1801st
// makes the ball count as resting even while the body is awake.
bool PitchedBall::atRest() const { return !body_->IsAwake() || creepingSteps_ > longestCreep; }

void PitchedBall::placePictures() {
  creepingSteps_ = speed() < creepingSpeed ? creepingSteps_ + 1 : 0;
  face_->setPosition(toLayer(body_->GetPosition()));
  // The body turns in radians and the picture in degrees the other way, so a quarter turn of
  // +1.5708 becomes -90.
  face_->setRotation(-body_->GetAngle() * degreesPerRadian);
  for (const auto& [node, rise] : followers_) {
    // A follower can be gone before the ball is, as decoys are after a hit, and its entry stays in
    // the list with an empty handle.
    if (node) node->setPosition(position() + Point{0, rise});
  }
}

void PitchedBall::grow(float factor) {
  const float grownRadius = radius() * factor;
  face_->setScale(face_->scale().x * factor);
  // The ball has a single fixture, and `radius` reads it, so the new radius is worked out before
  // this line. Density stays the same, so twice the radius means four times the mass, and later
  // pushes change the speed a quarter as much.
  body_->DestroyFixture(body_->GetFixtureList());
  addGrippingCircle(*body_, grownRadius);
}

bool PitchedBall::crossColumn(int column) {
  const CurveRules& rules = settings_.curves;
  const int overlaps = ++curveCounters_[column];
  // With the default of 6, overlaps 1 to 6 each push the ball and the seventh does nothing. The
  // counts start again only in `clear`.
  if (overlaps > rules.pushesPerColumn) return false;
  if (column == revealColumn && overlaps == 1) reveal();
  push(curveImpulse(pitch_.type, column));

  const bool spent = rules.spendColumns && overlaps == rules.pushesPerColumn;
  // This also nulls the array entry, so `clear` will not destroy the column a second time.
  if (spent) world_.destroy(curveSensors_[column]);
  return spent;
}

void PitchedBall::dropDecoys() { removeAll(decoySprites_); }

void PitchedBall::clear() {
  for (b2Body*& column : curveSensors_) world_.destroy(column);
  curveCounters_ = {};
  world_.destroy(body_);
  face_.remove();
  dropDecoys();
  for (const Follower& follower : std::exchange(followers_, {})) follower.node.remove();
}

void PitchedBall::addPitchCurveSensors() {
  for (int column = 0; column < curveColumnCount; ++column) {
    // A straight pitch needs no bending, but it keeps the one column that uncovers its face.
    if (isStraightPitch(pitch_.type) && column != revealColumn) continue;
    curveSensors_[column] = &world_.addBody({.id = {BodyRole::curveColumn, column}});
    // The body stays at the origin and the box carries the offset. Column 3 has its centre at 5.25
    // and so spans 4.5 to 6 metres across, and every column reaches from -1.25 to 11.25 metres in
    // height.
    const Box box{.halfSize = {columnWidth / 2, columnHeight / 2},
                  .centre = {(column + 0.5f) * columnWidth, columnCentreY}};
    addBox(*curveSensors_[column], box, {.isSensor = true});
  }
}

void PitchedBall::addPictures(float height) {
  if (pitch_.goldBallFlag != 0) {
    face_ = addFace(familyCell(pitch_.goldBallFlag == 2 ? goldDoubleCell : goldTripleCell));
  } else {
    face_ = addFace(familyCell(isNinja() ? PitchFamily::ninja : PitchFamily::plain));
  }
  if (isNinja()) addDecoys(height);

  if (const auto slot = isNinja() ? settings_.ninjaOverlay : settings_.overlay) {
    attach(layer_.add<Sprite>(
        slot->with({.scale = design::hd(), .visible = settings_.overlayVisible}), "ball00-hd.png"));
  }
}

void PitchedBall::addDecoys(float height) {
  for (const float decoyHeight : ninjaHeights) {
    // Comparing floats exactly works here because `height` was copied from this same table.
    if (decoyHeight == height) continue;
    // For a ball at 180 the decoys get -30 and -60, for one at 150 they get +30 and -30.
    const float rise = decoyHeight - height;
    Sprite& decoy = addFace(familyCell(PitchFamily::ninja));
    decoySprites_.emplace_back(decoy);
    followers_.push_back({decoy, settings_.decoysFitWindow ? design::y(rise) : rise});
  }
}

Sprite& PitchedBall::addFace(Rect cell) {
  return flightIconBatch_.addSprite(settings_.face.with({.scale = design::hd()}), cell);
}

void PitchedBall::addBody(float height) {
  const b2Vec2 start{launchX / unitsPerMetre, height / unitsPerMetre};
  body_ = &world_.addBody({.id = {BodyRole::ball}, .position = start});
  addGrippingCircle(*body_, ballRadius);
}

void PitchedBall::push(Point impulse) {
  body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

// A gold ball keeps showing what it is worth.
void PitchedBall::reveal() {
  for (const auto& decoy : decoySprites_) decoy->setOpacity(unmaskedDecoyOpacity);
  if (pitch_.goldBallFlag == 0) face_->setRect(familyCell(pitchFamily(pitch_.type)));
}
