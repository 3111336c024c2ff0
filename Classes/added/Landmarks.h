#pragma once

#include "engine/scene/Node.h"

/// What rises and flies behind the near background's tiles.
namespace landmarks {

/// BUNT's fairground face.
void addBigFace(engine::Node& background);
/// FASTER's four planes, which take off far out and fly in over the plate again and again.
void addPlanes(engine::Node& background);
/// GIANT's monument, and the helicopter that makes its rounds from behind it.
void addMonumentAndHelicopter(engine::Node& background);

}  // namespace landmarks
