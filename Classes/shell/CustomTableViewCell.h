#pragma once

#include "engine/scene/Node.h"

/// A cell of the hall of fame's, the help's or the achievements' list. It draws nothing of its own:
/// each screen gives it its children.
class CustomTableViewCell : public engine::Node {};
