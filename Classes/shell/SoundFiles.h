/*
 * Ties each cue to its sound file and sorts the cues into two lists, `music` and `effects`, by
 * which they can be preloaded. Each constant stands in exactly one list. Adding a cue therefore
 * takes two steps, the constant and its entry in a list, and the compiler does not notice if the
 * second is forgotten.
 */
#pragma once

#include <array>

/// The file behind each of `GameApp`'s cues.
namespace soundFile {

// The four names up to the gap make up `music`.
inline constexpr const char* f4 = "BGM.ogg";
inline constexpr const char* b2 = "B2.ogg";
inline constexpr const char* b3 = "B3.ogg";
inline constexpr const char* f1 = "F1.ogg";

// From here on the names make up `effects`.
inline constexpr const char* d1 = "D1.ogg";
inline constexpr const char* pitch = "pitchAndEye.ogg";
inline constexpr const char* redramp = "redRamp.ogg";
inline constexpr const char* drum = "drum.ogg";
inline constexpr const char* ballstart = "ballStartSound.ogg";
inline constexpr const char* a1 = "A1.ogg";
inline constexpr const char* a2 = "A2.ogg";
inline constexpr const char* a3 = "A3.ogg";
inline constexpr const char* a3ex = "A3ex.ogg";
inline constexpr const char* a4 = "A4.ogg";
inline constexpr const char* a5 = "A5.ogg";
inline constexpr const char* a6 = "A6.ogg";
inline constexpr const char* a7 = "A7.ogg";
inline constexpr const char* a8 = "A8.ogg";
inline constexpr const char* a10 = "A10.ogg";
inline constexpr const char* b1 = "B1.ogg";
inline constexpr const char* bopop = "bopop.ogg";
inline constexpr const char* traningGround = "traningGround.ogg";
inline constexpr const char* slide = "newStepSlide.ogg";
inline constexpr const char* stepNum = "newStepNum.ogg";
inline constexpr const char* tropyDown = "tropyDown.ogg";
// The cue's name and the file's name differ here, so search for both when replacing the sound.
inline constexpr const char* d3 = "bonus-bar.ogg";
inline constexpr const char* d4 = "D4.ogg";
inline constexpr const char* f2 = "F2.ogg";
inline constexpr const char* f3 = "F3.ogg";

// In the order in which they are preloaded.
inline constexpr std::array music{f4, b2, b3, f1};
// The array's type and length are deduced from the entries, which must therefore all have the same
// type. An entry can be added or moved without a count to update.
inline constexpr std::array effects{
    bopop, d3, f2, f3, traningGround, a8, a10,     a6,        a4,    a7, ballstart, redramp, b1,
    a3,    a2, a1, a5, a3ex,          d1, stepNum, tropyDown, slide, d4, drum,      pitch};

}  // namespace soundFile
