/*
 * Sets the two skyline pictures side by side, one window width apart, tinted for the night.
 */
#include "training/BackGroundTr1.h"

#include "hud/NearTiles.h"
#include "shell/Design.h"

using namespace engine;

BackGroundTr1::BackGroundTr1() {
  const NearTiles::Kinds skyline = NearTiles::skyline();
  for (const int page : {0, 1}) {
    add<Sprite>({.at = {page * design::width(), 0},
                 .anchor = anchors::bottomLeft,
                 .scale = design::xFactor(),
                 .tag = 0,
                 .color = NearTiles::nightTint},
                skyline[page]);
    // Nearest sampling does not blend neighbouring pixels, which would soften the edges where the
    // pictures meet.
    skyline[page].texture->useNearestSampling();
  }
}
