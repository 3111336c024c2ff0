#include "moon/GameViewMoon.h"

#include "engine/scene/Director.h"
#include "moon/MoonNotices.h"
#include "moon/MoonState.h"
#include "moon/Woods.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"

using namespace engine;

namespace {

float lastSwingSpeed = 0;

/// What the two modes' fields differ in, apart from their moons.
struct NightField {
  Woods woods;
  float cameraHeight;
  int goldSlot;
  float goldY;
};

constexpr NightField moonStarField{
    .woods = {"moon-badak-hd.png", {"moon-tree-hd.png", "moon-tree-hd.png"}, true},
    .cameraHeight = 300,
    .goldSlot = goldSlot::moonStar,
    .goldY = 1700,
};
constexpr NightField moonStar2Field{
    .woods = {"moon2_badak-hd.png", {"moon2-tree-hd.png", "moon2-tree2-hd.png"}},
    .cameraHeight = 200,
    .goldSlot = goldSlot::moonStar2,
    .goldY = 3500,
};

const NightField& field() { return isMoonStar2() ? moonStar2Field : moonStarField; }

// Eight easy pitches, and a lob for the last.
constexpr PitchSet ballCycleMoon1[] = {{0, 0, 0}, {0, 0, 0}};
constexpr PitchSet ballCycleMoon2[] = {{0, 0, 1}};
constexpr BallCycleInfo ballCycleNumberMoon[] = {{ballCycleMoon1}, {ballCycleMoon2}};

// In design units.
constexpr float skyWidth = 15000;
constexpr float skyHeight = 13000;
constexpr float lostDepth = -200;
constexpr float goldX = 6035;
constexpr float goldToArrow = 400;
/// However large the ball has grown, it collects no farther than this to any side.
constexpr float pickupBox = 400;

PlayLayer::Settings playSettings() {
  return {
      .ball = {.faceBatch = {8, 8}, .face = {5, 5}, .overlay = {8, 5}, .overlayVisible = false},
      .bat = {.marker = {5, 6}},
      .strip = {.marker = {4, 4}},
      .controls = {.button = {16, 16}, .lamp = Slot{17, 22}, .hitHidesLamp = false},
      .hit = {.sparks = Slot{30, 30}, .flash = {4, 29}},
      .ground = {.picture = field().woods.ground, .batch = {9, 15}, .firstPage = 0},
      .cameraHeight = field().cameraHeight,
      .swingLimitLine = {10, 13},
      .trail = {23, 23},
      .speedControlZ = 17,
  };
}

GoldPieceSettings goldSettings() {
  const GoldSpot spot{.slot = field().goldSlot,
                      .at = {goldX, field().goldY},
                      .arrowY = field().goldY + goldToArrow,
                      .batZ = 5,
                      .lightZ = 6,
                      .arrowZ = 7};
  return {.spots = {spot}, .particle = {32, 32}};
}

}  // namespace

GameViewMoon::GameViewMoon()
    : PlayLayer(playSettings(), lastSwingSpeed),
      goldPieces_(*this, flight_, goldSettings()),
      minimap_(*this),
      stars_(*this, minimap_),
      moons_(*this, world_, ball_, minimap_, MoonLayout::ofMode()) {
  addWoods(*this, ground_, field().woods);
  goldPieces_.place();
  observe(notice::gameViewInit, [this] { gameViewInit(); });
}

void GameViewMoon::enteredStage() { resetGame(); }

void GameViewMoon::afterStep() {
  if (flight_.objectTag) resetField();
  if (!ball_.inPlay()) return;
  ball_.placePictures();
  collect(ball_.position());
  watchFlight(ball_.position());
  strip_.watch(ball_.position());
  watchSwing();
  if (flight_.ballHitTag) followFlight();
  walkContacts();
}

bool GameViewMoon::isLastPitch() const { return nineLife == 1; }

void GameViewMoon::ballPitch() {
  --nineLife;
  notifications().post(notice::nineBall);
  ball_.launch({pitches_.next()});
}

void GameViewMoon::pitchVisible() {
  PlayLayer::pitchVisible();
  if (nineLife > 0) return;
  director().setTimeScale(1);
  controls_.hideButton();
  setTouchEnabled(false);
  notifications().post(notice::gameover);
}

void GameViewMoon::resetGame() {
  PlayLayer::resetGame();
  scoreMoon = scoreMoonOneTime = moonHitTotalNumber = moonOnTotalNum = 0;
  pitches_.start(ballCycleNumberMoon);
  minimap_.clear();
  stars_.creatStar();
  moons_.creatMoon();
  stars_.removeStar(moons_.firstMoon());
}

void GameViewMoon::resetField() {
  PlayLayer::resetField();
  moons_.reset();
}

// The next step clears what is left of the abandoned game.
void GameViewMoon::gameViewInit() {
  resetGame();
  controls_.showButton();
  flight_.objectTag = true;
}

void GameViewMoon::collect(Point ball) {
  const Reach reach{.box = pickupBox, .distance = moons_.pickupRadius()};
  goldPieces_.collect(ball, reach);
  stars_.collect(ball, reach);
}

void GameViewMoon::watchFlight(Point ball) {
  if (!flight_.ballHitTag) {
    if (ball.x < 0 && !strip_.laid()) closer_.returnToBatter();
  } else if (!flight_.cameraStopFlag && hasLeftTheSky(ball)) {
    endFlight();
  }
}

// A flight gets only one landing strip. A ball that was struck just above it comes down beyond its
// end, and would fall for ever.
bool GameViewMoon::hasLeftTheSky(Point ball) const {
  if (strip_.laid()) return ball.y < design::y(lostDepth);
  return ball.x < 0 || ball.x > design::x(skyWidth) || ball.y > design::y(skyHeight);
}

void GameViewMoon::watchSwing() {
  const bool missed = trackSwing();
  if (missed && soundOnOffFlag) gameApp().b1();
}

void GameViewMoon::followFlight() {
  followBall();
  moons_.approach();
}

// The hit and any touch of a moon end the walk. What else still touches is met in the next step.
void GameViewMoon::walkContacts() {
  for (const auto [role, index] : world_.ballContacts()) {
    if (role == BodyRole::landingStrip) land();
    if (role == BodyRole::curveColumn) ball_.crossColumn(index);
    if (role == BodyRole::bat && hitBall()) return;
    if (role == BodyRole::target) return moons_.touch(index);
  }
}

void GameViewMoon::land() {
  if (flight_.cameraStopFlag) return;
  director().setTimeScale(1);
  if (flight_.ballHitTag && !flight_.swingOutFlag) {
    endFlight();
  } else {
    closer_.returnToBatter();
  }
  gameApp().traningGround();
}

// The ball flies on, and scores, until the field is reset.
void GameViewMoon::endFlight() {
  flight_.cameraStopFlag = flight_.zeroComeBackFlag = true;
  closer_.closeAfter();
}
