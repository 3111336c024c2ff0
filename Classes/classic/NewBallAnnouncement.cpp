#include "classic/NewBallAnnouncement.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapLabel.h"
#include "shell/Design.h"
#include "shell/Session.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

constexpr NewPitch newPitches[] = {
    {mode::minor, 6, "S-BALL", PitchFamily::sBall},
    {mode::minor, 11, "NINJA BALL", PitchFamily::ninja},
    {mode::major, 2, "REVERSE S-BALL", PitchFamily::reverseSBall},
    {mode::major, 6, "SLOW & FAST BALL", PitchFamily::slowAndFast},
    {mode::major, 11, "BRAKE & GO BALL", PitchFamily::brakeAndGo},
};

constexpr Point titleStart{-260, 230};
constexpr Point faceStart{-280, 160};
constexpr Point positionStart{-240, 160};
constexpr Point nameStart{-260, 50};
constexpr Point slide{500, 0};

constexpr float slideSeconds = 0.8f;
constexpr float turnSeconds = slideSeconds + 0.05f;
constexpr float arrivalPeriod = 0.4f;
constexpr float departurePeriod = 0.6f;

/// Each row takes one turn to come and, after all have come, one to go.
enum Row { titleRow, iconRow, nameRow, rowCount };

void comeAndGo(Node& node, Row row) {
  const Point offset = design::point(slide);
  node.run(act::sequence({act::delay(turnSeconds * static_cast<int>(row)),
                          act::elasticOut(act::moveBy(slideSeconds, offset), arrivalPeriod),
                          act::delay(turnSeconds * int{rowCount} - slideSeconds),
                          act::elasticIn(act::moveBy(slideSeconds, -offset), departurePeriod)}));
}

Placement startingAt(Point start) { return {.at = design::point(start), .scale = design::hd()}; }

}  // namespace

const NewPitch* newPitchOf(int league, int step) {
  for (const NewPitch& pitch : newPitches) {
    if (pitch.league == league && pitch.step == step) return &pitch;
  }
  return nullptr;
}

NewBallAnnouncement::NewBallAnnouncement(const NewPitch& pitch, std::function<void()> onEnd) {
  const Rect cell = familyCell(pitch.family);
  comeAndGo(widgets::addText(*this, startingAt(titleStart), "NEW BALL!!"), titleRow);
  comeAndGo(widgets::addText(*this, startingAt(nameStart), pitch.name), nameRow);
  comeAndGo(add<Sprite>(startingAt(faceStart), "ballFace-hd.png", cell), iconRow);
  comeAndGo(add<Sprite>(startingAt(positionStart), "ballPosition-hd.png", cell), iconRow);
  after(2 * rowCount * turnSeconds, std::move(onEnd));
}
