/*
 * Finds the pitch family due at a league's step and presents it in timed slides. The constructor
 * queues every movement at once against a common clock of equal turns, so nothing has to drive the
 * node afterwards. It does not remove itself: at the start of the last turn it calls `onEnd`, and
 * the owner clears it away.
 */
#include "classic/NewBallAnnouncement.h"

#include "engine/scene/SpriteBatch.h"
#include "engine/ui/BitmapLabel.h"
#include "shell/Design.h"
#include "shell/Session.h"
#include "shell/Slot.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

// Each pair of league and step should stand here once, as the lookup stops at the first match.
constexpr NewPitch newPitches[] = {
    {mode::minor, 6, "S-BALL", PitchFamily::sBall},
    {mode::minor, 11, "NINJA BALL", PitchFamily::ninja},
    {mode::major, 2, "REVERSE S-BALL", PitchFamily::reverseSBall},
    {mode::major, 6, "SLOW & FAST BALL", PitchFamily::slowAndFast},
    {mode::major, 11, "BRAKE & GO BALL", PitchFamily::brakeAndGo},
};

struct Figure {
  Point start;
  Slot slot;  ///< For an icon, that of its batch.
};
constexpr Figure newBallTitle{{-260, 230}, {36, 36}};
constexpr Figure newBallName{{-260, 50}, {37, 37}};
constexpr Figure newBallFaceIcon{{-280, 160}, {38, 38}};
constexpr Figure newBallPositionIcon{{-240, 160}, {39, 39}};
constexpr Slot iconSlot{0, 0};

constexpr Point slide{500, 0};

constexpr float slideSeconds = 0.8f;
// Slightly longer than a slide, so a figure has been at rest for 0.05 seconds when the next turn
// begins.
constexpr float turnSeconds = slideSeconds + 0.05f;
constexpr float arrivalPeriod = 0.4f;
constexpr float departurePeriod = 0.6f;

/// The turns: the title, the icons and the name come, then they go, and then it is over.
enum Turn { newBall, newBall2, newBall3, newBall4, newBall5, newBall6, newBall7 };

// Turns count from 0, so `newBall3` starts at 2 × 0.85 = 1.7 seconds.
float startOf(Turn turn) { return turnSeconds * static_cast<float>(turn); }

void comeAndGo(Node& node, Turn comes, Turn goes) {
  const Point offset = design::point(slide);
  node.run(act::sequence({act::delay(startOf(comes)),
                          act::elasticOut(act::moveBy(slideSeconds, offset), arrivalPeriod),
                          act::delay(startOf(goes) - startOf(comes) - slideSeconds),
                          act::elasticIn(act::moveBy(slideSeconds, -offset), departurePeriod)}));
}

Placement startingAt(Point start) { return {.at = design::point(start), .scale = design::hd()}; }

Node& addText(Node& parent, const Figure& figure, std::string_view text) {
  return widgets::addText(parent, figure.slot.with(startingAt(figure.start)), text);
}

// Returns the sprite and not its batch, so the sprite is what slides.
Node& addIcon(Node& parent, const Figure& figure, std::string_view sheet, PitchFamily family) {
  return parent.add<SpriteBatch>(figure.slot.with(), sheet)
      .addSprite(iconSlot.with(startingAt(figure.start)), familyCell(family));
}

}  // namespace

const NewPitch* newPitchOf(int league, int step) {
  for (const NewPitch& pitch : newPitches) {
    if (pitch.league == league && pitch.step == step) return &pitch;
  }
  return nullptr;
}

NewBallAnnouncement::NewBallAnnouncement(const NewPitch& pitch, std::function<void()> onEnd) {
  comeAndGo(addText(*this, newBallTitle, "NEW BALL!!"), newBall, newBall4);
  comeAndGo(addIcon(*this, newBallFaceIcon, ballFaceSheet, pitch.family), newBall2, newBall5);
  comeAndGo(addIcon(*this, newBallPositionIcon, ballPositionSheet, pitch.family), newBall2,
            newBall5);
  comeAndGo(addText(*this, newBallName, pitch.name), newBall3, newBall6);
  // The name leaves last, from 4.25 to 5.05 seconds, just before the end at 5.1.
  after(startOf(newBall7), std::move(onEnd));
}
