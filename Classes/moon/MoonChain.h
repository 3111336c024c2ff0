#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>

/// The places for moons in a sky. MOON-STAR2 leaves one of them empty.
inline constexpr int moonCount = 12;

/// The chain reaction of one flight: which moons the ball has changed, and what the next hit is
/// worth. It needs no screen.
class MoonChain {
 public:
  enum class Rules {
    /// MOON-STAR: the moons start lit, and each can be put out once, for an ever larger bonus.
    putOut,
    /// MOON-STAR2: the moons start dark, and every hit switches one. Lighting a moon pays by the
    /// number that are lit already, and putting one out takes the latest such bonus back.
    switchOver,
  };

  struct Hit {
    int points;
    std::string label;
    /// What the ball's size is multiplied by.
    float growFactor;
  };

  /// The bonus for the first moon put out or lit in a flight, for the second, and so on.
  static std::span<const int> bonuses(Rules rules);
  /// A bonus as the player reads it in a schedule.
  static std::string spell(int bonus);

  explicit MoonChain(Rules rules) : rules_(rules) {}

  /// The ball touches a moon. Nothing comes of it while the moon is locked by an earlier hit.
  std::optional<Hit> hit(int moon);
  /// Lets a moon be hit again.
  void moonCheck(int moon) { moonRearmLock_.reset(moon); }

  bool isLit(int moon) const { return moonState_[moon] == (rules_ == Rules::switchOver); }

 private:
  Hit putOut() const;
  Hit switchOver(bool lit) const;

  Rules rules_;
  int chainCount_ = 0;
  /// The moons that are not as the flight found them.
  std::bitset<moonCount> moonState_;
  std::bitset<moonCount> moonRearmLock_;
};
