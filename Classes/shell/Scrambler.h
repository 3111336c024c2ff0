#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Turns letters, digits and commas into other ones and back, so that the levels in the save file
/// cannot be read at a glance. It is a fixed table and guards no secret.
namespace scrambler {

/// The character's position in the alphabet, or -1.
int strpos(char character);

/// The character `shift` places further round the alphabet. One that is not in the alphabet passes
/// a shift of 0 unchanged and otherwise gives the null character.
char rotate(char character, int shift);

/// The scrambled text, one character longer than `plain`. A character outside the alphabet is
/// reported on standard error and gives nothing.
std::optional<std::string> apEncrypt(std::string_view plain);

/// The reverse of `apEncrypt`, failing in the same way and also on an empty text.
std::optional<std::string> apDecrypt(std::string_view scrambled);

}  // namespace scrambler
