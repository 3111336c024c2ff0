/*
 * Scrambles a text by moving each character round a ring of 63, and undoes it. The check character
 * that `apEncrypt` works out from the text goes in front of the result, so `apDecrypt` can read it
 * there. The place and the length are also the same both ways, which lets `turn` find the same
 * shifts again and apply them backwards.
 */
#include "shell/Scrambler.h"

#include <cstdio>

namespace scrambler {
namespace {

// Saves depend on both of these: changing either loses every player's levels.
constexpr std::string_view alphabet =
    "q7HbZ2mKx,Ue9RfA4tNjW0cLy5GsPo8DvIh1XkC6nYaS3wJgQrEzBlMuFdTpOiV";
constexpr int stepPerPosition = 5;

constexpr int alphabetSize = alphabet.size();
static_assert(alphabetSize == 63);

enum Direction { forward = 1, backward = -1 };

// A plain char may be signed. Without the cast, bytes above 127 could make the sum negative, and
// so the index of the check character.
int code(char character) { return static_cast<unsigned char>(character); }

/// Turns each character by a shift that depends on its place, the length and the check character.
std::optional<std::string> turn(std::string_view text, char check, Direction direction) {
  const int length = static_cast<int>(text.size());
  std::string turned;
  for (int i = 0; i < length; ++i) {
    // For "1" the sum is 49, so the check character is `r`, code 114, and the shift is 5 - 1 - 114
    // = -110. That takes position 35 to 51: "1" becomes "rz".
    const int shift = stepPerPosition * (i + 1) - length - code(check);
    const char character = rotate(text[i], direction * shift);
    if (character == '\0') {
      std::fprintf(stderr, "Invalid character 0x%x(%d)\n", code(text[i]), code(text[i]));
      return std::nullopt;
    }
    turned += character;
  }
  return turned;
}

}  // namespace

int strpos(char character) {
  const std::size_t position = alphabet.find(character);
  return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

char rotate(char character, int shift) {
  if (shift == 0) return character;
  const int position = strpos(character);
  if (position < 0) return '\0';
  // In C++ the remainder of a negative shift is negative or 0, so one more turn is added before
  // the last remainder: 35 - 47 + 63 = 51.
  return alphabet[(position + shift % alphabetSize + alphabetSize) % alphabetSize];
}

std::optional<std::string> apEncrypt(std::string_view plain) {
  int sum = 0;
  for (char character : plain) sum += code(character);
  const char check = alphabet[sum % alphabetSize];

  const auto turned = turn(plain, check, forward);
  if (!turned) return std::nullopt;
  return check + *turned;
}

std::optional<std::string> apDecrypt(std::string_view scrambled) {
  // Scrambling an empty text still gives its check character, so an empty input cannot come from
  // `apEncrypt`.
  if (scrambled.empty()) return std::nullopt;
  return turn(scrambled.substr(1), scrambled.front(), backward);
}

}  // namespace scrambler
