#pragma once

#include "engine/scene/Layer.h"

/// The near background of the training field: the town's skyline in blue. Like the field, it never
/// moves.
class BackGroundTr1 final : public engine::Layer {
 public:
  BackGroundTr1();
};
