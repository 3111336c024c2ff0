#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Where two players meet: the one waits there, and the other calls.
struct Endpoint {
  enum class Role { listen, join };

  Role role = Role::listen;
  std::string host;  ///< A name or an IPv4 address. A listener may leave it empty for all its own.
  std::uint16_t port = 0;

  /// Reads "HOST:PORT", or for a listener also "PORT".
  static std::optional<Endpoint> parse(Role role, std::string_view text);
};
