/*
 * Cuts text into views of the caller's bytes, which must outlive the result. `characters` takes
 * one character at a time off the front. A byte that starts no valid sequence is taken alone as
 * broken, so the loop always advances and no byte is lost.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {
namespace {

bool isSpelledRight(char32_t code, std::size_t length) {
  // Indexed by length: two bytes must spell 0x80 to 0x7ff, so c0 80, which decodes to 0, is
  // refused as overlong.
  constexpr char32_t firstOfLength[] = {0, 0, 0x80, 0x800, 0x10000, 0x110000};
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return code >= firstOfLength[length] && code < firstOfLength[length + 1] && !surrogate;
}

Character firstCharacter(std::string_view text) {
  const Character broken{brokenCharacter, text.substr(0, 1)};
  const unsigned char lead = text.front();
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return {lead, text.substr(0, 1)};
  // A count of 1 marks a continuation byte, which cannot lead.
  if (length == 1 || length > 4 || length > text.size()) return broken;

  // For c3 a9 this keeps 3, and the loop makes 3 << 6 | 0x29 = 0xe9.
  char32_t code = lead & (0x7f >> length);
  for (const unsigned char next : text.substr(1, length - 1)) {
    if (std::countl_one(next) != 1) return broken;
    code = code << 6 | (next & 0x3f);
  }
  return isSpelledRight(code, length) ? Character{code, text.substr(0, length)} : broken;
}

}  // namespace

std::vector<Character> characters(std::string_view utf8) {
  std::vector<Character> found;
  found.reserve(utf8.size());
  while (!utf8.empty()) {
    found.push_back(firstCharacter(utf8));
    utf8.remove_prefix(found.back().bytes.size());
  }
  return found;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    // Without a further separator `end` is `npos` and this takes the rest, so even an empty text
    // yields one piece.
    pieces.push_back(text.substr(0, end));
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

}  // namespace engine
