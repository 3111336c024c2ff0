#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <random>

#include "cli/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/Journal.h"

/// An empty resource folder for the test to fill, and a record of what the engine made of it.
class ResourceFixture : public testing::Test {
 protected:
  std::string path(std::string_view name) const { return folders_.resource(name); }
  std::string read(std::string_view name) const { return *engine::readFile(path(name), 1 << 24); }
  void write(std::string_view name, std::string_view contents) const {
    std::ofstream(path(name), std::ios::binary) << contents;
  }

  /// The resources that were reported as missing or broken, in order.
  std::vector<std::string> reported() const {
    std::vector<std::string> names;
    for (const engine::Event& event : events_) {
      if (event.kind == engine::Event::Kind::missing) names.push_back(event.name);
    }
    return names;
  }

  /// The bytes with a few bits flipped, always the same for the same seed.
  static std::string mangled(std::string bytes, int seed) {
    std::minstd_rand random(seed + 1);
    for (int flip = 0; flip < 3; ++flip) {
      const std::size_t at = random() % bytes.size();
      bytes[at] ^= 1 << random() % 8;
    }
    return bytes;
  }

  std::vector<engine::Event> events_;
  engine::Journal journal_{[this](const engine::Event& event) { events_.push_back(event); }};
  TemporaryFolder folder_;
  engine::Folders folders_{folder_.path(), folder_.path()};
};
