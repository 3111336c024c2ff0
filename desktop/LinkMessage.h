#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

/// All that travels between two games: a byte for the kind and four for a number, highest first.
struct LinkMessage {
  enum class Kind : std::uint8_t {
    // The link's own.
    greeting,  ///< Carries `protocolVersion`.
    heartbeat,
    // The game's, named after the entry points that deliver them.
    randomNumber,
    begin,
    barMove,
    rematch,
    youHomerun,
    youOut,
    noAnswer,
  };

  static constexpr int protocolVersion = 1;
  using Bytes = std::array<std::uint8_t, 5>;

  Kind kind;
  int value = 0;

  /// What a call of that host method sends to the opponent, if anything.
  static std::optional<LinkMessage> forHostMethod(std::string_view method, int argument);
  /// The entry point that delivers one of the game's messages.
  std::string_view entryPoint() const;

  Bytes encode() const;
  /// Nothing for another size or an unknown kind.
  static std::optional<LinkMessage> decode(std::span<const std::uint8_t> bytes);

  bool operator==(const LinkMessage&) const = default;
};
