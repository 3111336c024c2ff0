#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Node.h"

/// The page that opens a moon-star scene: what a chain of moons pays, and how many moons earn each
/// medal. Its button removes it. It holds nothing up; the game beneath it already takes touches.
class IntroPanel : public engine::Node {
 public:
  struct Settings {
    std::string_view playCaption;
    /// What a chain does to its moons, "on" or "off", and what each link pays.
    std::string_view chainTurnsMoons;
    std::span<const int> bonuses;
    /// What the medals count, and how many earn one star, two stars and so on.
    std::string_view medalUnit;
    std::span<const int> medalCounts;
  };

  explicit IntroPanel(const Settings& settings);

 private:
  void addPlayButton(std::string_view caption);
  void addMedalStars();
  void goPlay();
};
