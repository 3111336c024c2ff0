#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The number that up to four bytes of a file spell, the most significant first.
inline std::uint32_t bigEndianNumber(std::string_view bytes) {
  std::uint32_t number = 0;
  for (const unsigned char byte : bytes) number = number << 8 | byte;
  return number;
}

}  // namespace engine
