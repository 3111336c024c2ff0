#pragma once

#include <nlohmann/json.hpp>

#include "tools/harness/Harness.h"

/// Keeps its keys in the order in which they were written.
using Json = nlohmann::ordered_json;

/// A number with no more digits than single precision has, so that 0.7f reads 0.7.
Json toJson(float number);
Json toJson(const RecordedEvent& event);
Json toJson(const engine::Node& node);
