#pragma once

#include <span>

#include "field/PitchCatalog.h"

/// The families that can be practised are the first ten.
inline constexpr int practiceFamilyCount = 10;

/// Draws one of the families, each as likely as the next, and then one of its pitch types. Without
/// any family it draws a plain pitch.
int drawPracticePitch(std::span<const PitchFamily> families);
