/*
 * Adds large pictures to the background and keeps some of them in flight. The planes repeat one
 * fixed action for ever, whereas the helicopter builds a new round from fresh draws whenever the
 * last has ended.
 */
#include "added/Landmarks.h"

#include "added/Props.h"
#include "shell/Design.h"

using namespace engine;
using namespace props;

namespace landmarks {
namespace {

constexpr Point bigFace{400, 40};
constexpr Point freedomPicture{1020, 50};

struct Plane {
  float x;
  float height;
  float size;
};
constexpr Plane planes[] = {
    {5000, 300, 0.6f}, {10000, 200, 0.6f}, {15000, 500, 1}, {20000, 400, 1}};
constexpr float climbLength = 300;
constexpr float climbSeconds = 1;
constexpr float cruiseEnd = -200;
constexpr float cruiseSeconds = 9;

constexpr FrameLoop rotor{"hel", 3, 0.1f};
constexpr Point helipad{1280, 50};
constexpr float helicopterSize = 2;
constexpr float legSeconds = 8;

Stand behindTheTiles(Point at, float size = 1) { return {.at = at, .z = 0, .size = size}; }

// The plane at 5000 climbs to 4700 in one second, crosses to -200 in nine and is put back on the
// ground at 5000. The cruise takes equally long for all, so a plane that starts farther out flies
// faster.
void planeAction(Node& sprite, const Plane& plane) {
  sprite.run(act::forever(
      act::sequence({act::moveBy(climbSeconds, design::point(-climbLength, plane.height)),
                     act::moveTo(cruiseSeconds, design::point(cruiseEnd, plane.height)),
                     putAt(sprite, {plane.x, 0})})));
}

/// Flies round after round, each drawn by lot, from the moment that the scene is shown.
class Helicopter final : public Sprite {
 public:
  // The rotor's loop runs as an action of its own, beside the flight.
  Helicopter() : Sprite(rotor.frame(1)) { run(rotor.forever()); }

 private:
  void enteredStage() override { helAction(); }

  // The first two legs are relative and add up to a height of 50 + 230 + 90 = 370. The last goes
  // to an absolute place.
  void helAction() {
    const Point climb{-200 - lot(500), 230};
    const Point cruise{-300 - lot(700), 90};
    const Point landing{-300 - lot(500), 40};
    run(act::sequence({act::delay(lot(5)), act::moveBy(legSeconds, design::point(climb)),
                       act::moveBy(legSeconds, design::point(cruise)),
                       act::moveTo(legSeconds, design::point(landing)),
                       act::call([this] { helActionEnd(); })}));
  }

  void helActionEnd() {
    // The helicopter has to be back on its pad before the next round, whose first legs count from
    // where it stands.
    setPosition(design::point(helipad));
    helAction();
  }
};

}  // namespace

void addBigFace(Node& background) {
  background.add<Sprite>(behindTheTiles(bigFace).placement(), "OBJ_buntBigFace-hd.png");
}

void addPlanes(Node& background) {
  for (const Plane& plane : planes) {
    const Stand runway = behindTheTiles({plane.x, 0}, plane.size);
    planeAction(add(background, {"OBJ_fasterPlane-hd.png", runway}), plane);
  }
}

void addMonumentAndHelicopter(Node& background) {
  background.add<Sprite>(behindTheTiles(freedomPicture).placement(), "OBJ_giantFreedom-hd.png");
  background.add<Helicopter>(behindTheTiles(helipad, helicopterSize).placement());
}

}  // namespace landmarks
