#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/driver/Json.h"
#include "tools/harness/Harness.h"

/// Plays the game by one-line commands and answers each with one line of JSON. The protocol is
/// described in docs/driver.md.
class Driver {
 public:
  Driver(Harness& harness, bool drawsFrames) : harness_(harness), drawsFrames_(drawsFrames) {}

  std::string answer(std::string_view line);

 private:
  /// What follows a command's name: as it stands, and cut into words.
  struct Arguments {
    std::string_view text;
    std::vector<std::string_view> words;
  };

  // Each of these returns the fields that the command adds to the reply; "error" if it refuses.
  Json run(std::string_view command, const Arguments& arguments);
  Json runPlain(std::string_view command);
  Json frames(const Arguments& arguments);
  Json touch(engine::Touch::Phase phase, const Arguments& arguments);
  Json type(const Arguments& arguments);
  Json shot(const Arguments& arguments);
  Json tree() const;
  static Json host(const Arguments& arguments);
  static Json get(const Arguments& arguments);
  static Json set(const Arguments& arguments);
  static Json mark(const Arguments& arguments);

  Harness& harness_;
  bool drawsFrames_;
};
