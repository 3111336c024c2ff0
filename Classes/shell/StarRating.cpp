/*
 * Lays an empty star and a hidden earned one on each of five places of a button, and swaps them in
 * place as the best count grows. The count is read through a pointer at each refresh, so the
 * variable must outlive this object.
 */
#include "shell/StarRating.h"

using namespace engine;

namespace {

constexpr float starY = 20;

SpriteBatch& addBatch(Node& button, int z, std::string_view file) {
  return button.add<SpriteBatch>({.z = z, .tag = z}, file);
}

}  // namespace

StarRating::StarRating(Node& button, const Settings& settings)
    : settings_(settings),
      earned_(addBatch(button, settings.earnedZ, earnedStarPicture)),
      empty_(addBatch(button, settings.emptyZ, "star1-hd.png")) {
  for (int place = 0; place < places; ++place) {
    // The place doubles as the tag by which `refresh` finds both stars. Where left overlaps right,
    // z runs 4, 3, 2, 1, 0.
    const Placement star{.at = {settings.firstX + settings.spacing * place, starY},
                         .z = settings.leftOverlapsRight ? places - 1 - place : 0,
                         .tag = place};
    empty_.addSprite(star, ratingStarCell);
    earned_.addSprite(star, ratingStarCell).setVisible(false);
  }
  refresh();
}

void StarRating::refresh() {
  for (int place = 0; place < places; ++place) {
    // Stopping at the first star missed needs thresholds in rising order: with 3, 6, 12, 24, 48 a
    // count of 13 shows three stars.
    if (*settings_.bestCount < settings_.countForStar[place]) return;
    empty_.child(place)->setVisible(false);
    earned_.child(place)->setVisible(true);
  }
}
