#pragma once

#include <string>
#include <vector>

#include "cli/TemporaryFolder.h"
#include "engine/core/Folders.h"
#include "engine/core/Journal.h"

/// Gives a test an empty data folder, and keeps what is logged.
class DataFolder {
 protected:
  std::vector<std::string> log;

 private:
  TemporaryFolder folder_;
  engine::Folders folders_{"", folder_.path()};
  engine::Journal journal_{[this](const engine::Event& event) {
    if (event.kind == engine::Event::Kind::log) log.push_back(event.name);
  }};
};
