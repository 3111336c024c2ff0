#pragma once

#include <memory>
#include <string_view>

#include "engine/app/Application.h"
#include "shell/EntryPoints.h"

// The whole game as a host sees it. This is the one place that knows every mode.

/// The application object, ready to be launched.
std::unique_ptr<engine::Application> makeGame();

/// The entry point of that name, or null.
const EntryPoint* findEntryPoint(std::string_view name);

/// A process-wide number by its name, or null: the saved ones, and those that tell how a game
/// stands.
int* findNumber(std::string_view name);
