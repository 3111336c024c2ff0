/*
 * Turns text into an endpoint, or into nothing without telling which part was wrong.
 */
#include "desktop/Endpoint.h"

#include "cli/ParseNumber.h"

std::optional<Endpoint> Endpoint::parse(Role role, std::string_view text) {
  const std::size_t colon = text.find(':');
  const bool namesHost = colon != std::string_view::npos;
  const std::string_view host = namesHost ? text.substr(0, colon) : "";
  const auto port = parseNumber<std::uint16_t>(namesHost ? text.substr(colon + 1) : text);

  // With a colon the host is required, so ":5000" fails even for a listener, who may give "5000".
  const bool lacksHost = host.empty() && (namesHost || role == Role::join);
  if (lacksHost || !port || *port == 0) return std::nullopt;
  return Endpoint{role, std::string(host), *port};
}
