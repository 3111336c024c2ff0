/*
 * Carries a message through its three forms: the host method that the sender's game calls, the
 * five bytes on the line, and the entry point that the receiver's game is given. One table serves
 * both ends of that path.
 */
#include "desktop/LinkMessage.h"

#include <algorithm>

#include "shell/MatchProtocol.h"

namespace {

using Kind = LinkMessage::Kind;

struct Relay {
  std::string_view sentAs;
  Kind kind;
  std::string_view deliveredAs;
};

constexpr Relay relays[] = {
    {hostMethod::multiRandom, Kind::randomNumber, "randomNumber"},
    {hostMethod::multiStart, Kind::begin, "begin"},
    {hostMethod::multiScore, Kind::barMove, "barMove"},
    {hostMethod::multiRematch, Kind::rematch, "rematch"},
    {hostMethod::multiHomerun, Kind::youHomerun, "youHomerun"},
    {hostMethod::multiOut, Kind::youOut, "youOut"},
    {hostMethod::multiReject, Kind::noAnswer, "noAnswer"},
};

// Must stay the highest enumerator of `Kind`, since `decode` refuses every byte above it.
constexpr Kind lastKind = Kind::noAnswer;

}  // namespace

std::optional<LinkMessage> LinkMessage::forHostMethod(std::string_view method, int argument) {
  const Relay* relay = std::ranges::find(relays, method, &Relay::sentAs);
  if (relay == std::end(relays)) return std::nullopt;
  return LinkMessage{relay->kind, argument};
}

// Only for kinds with a row in `relays`: the result of the search is used unchecked, and a
// greeting or heartbeat has none.
std::string_view LinkMessage::entryPoint() const {
  return std::ranges::find(relays, kind, &Relay::kind)->deliveredAs;
}

LinkMessage::Bytes LinkMessage::encode() const {
  // The value 258 becomes the bytes 0, 0, 1, 2.
  const auto byteFrom = [this](int bit) { return static_cast<std::uint8_t>(value >> bit); };
  return {static_cast<std::uint8_t>(kind), byteFrom(24), byteFrom(16), byteFrom(8), byteFrom(0)};
}

std::optional<LinkMessage> LinkMessage::decode(std::span<const std::uint8_t> bytes) {
  // The size is tested first, so that an empty span is never indexed.
  if (bytes.size() != Bytes{}.size() || Kind{bytes[0]} > lastKind) return std::nullopt;
  return LinkMessage{Kind{bytes[0]}, bytes[1] << 24 | bytes[2] << 16 | bytes[3] << 8 | bytes[4]};
}
