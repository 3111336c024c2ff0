#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// What a byte that is no valid UTF-8 reads as.
inline constexpr char32_t brokenCharacter = 0xfffd;

/// One character of a text, and the part of that text which spells it.
struct Character {
  char32_t code;
  std::string_view bytes;
};

std::vector<Character> characters(std::string_view utf8);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

}  // namespace engine
