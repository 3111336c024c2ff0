/*
 * Lists once how each number is saved, so that loading, saving and looking up a key all work from
 * the same table. An entry ties a key to its global variable, its first-run value and its storage.
 * The player's name is text and is handled apart, by `setUserName`.
 */
#include "shell/Progress.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace {

using enum SavedNumber::Storage;

// Takes variable and marker from the same slot, so that the two can't be mismatched.
constexpr SavedNumber goldBatPiece(std::string_view key, int slot) {
  return {key, &goldBatt[slot], 0, scrambled, goldBatMarkers[slot]};
}

// Omitted fields mean a first-run value of 0, plain integer storage and no marker. Loading and
// saving walk the whole table, so a new number needs only its variable and a line here. Renaming a
// key cuts the link to values already stored under the old one.
constexpr SavedNumber table[] = {
    {"saveFlag", &saveFlag, 0, flag},
    {"preEffectVal", &preEffectVal},
    {"curEffectVal", &curEffectVal, maxVolume},
    {"preSoundVal", &preSoundVal},
    {"curSoundVal", &curSoundVal, maxVolume},
    {"preVoiceVal", &preVoiceVal},
    {"curVoiceVal", &curVoiceVal, maxVolume},
    {"experienceMax", &experienceMax, firstExperienceMax, scrambled},
    {"experience", &experience, 0, scrambled},
    {"currentEyeLevel", &currentEyeLevel, 3, scrambled},
    {"currentPowerLevel", &currentPowerLevel, 1, scrambled},
    {"currentContactLevel", &currentContactLevel, 1, scrambled},
    goldBatPiece("goldBatt0", 0),
    goldBatPiece("goldBatt1", 1),
    goldBatPiece("goldBatt2", 2),
    goldBatPiece("goldBatt3", 3),
    goldBatPiece("goldBatt4", 4),
    goldBatPiece("goldBatt5", 5),
    goldBatPiece("goldBatt6", 6),
    goldBatPiece("goldBatt7", 7),
    goldBatPiece("goldBatt8", 8),
    goldBatPiece("goldBatt9", 9),
    {"majorMultiScore", &majorMultiScore},
    {"soundOnOffFlag", &soundOnOffFlag, 1},
    {"homerunLevel", &homerunLevel, 1},
    {"homerunLevelMajor", &homerunLevelMajor, 1},
    {"moonStarHitNum", &moonStarHitNum},
    {"moonStar2HitNum", &moonStar2HitNum},
    {"AbloonCounter", &AbloonCounter},
    {"AstarCounter", &AstarCounter},
    {"AcarCounter", &AcarCounter},
    {"AniceHomerunCounter", &AniceHomerunCounter},
    {"AlongHomerunCounter", &AlongHomerunCounter},
    {"AbuntCounter", &AbuntCounter},
    {"AmaxDistence1", &AmaxDistence1},
    {"AmaxDistence2", &AmaxDistence2},
    {"AmaxDistence3", &AmaxDistence3},
    {"AmaxHigh1", &AmaxHigh1},
    {"AmaxHigh2", &AmaxHigh2},
    {"AmaxHigh3", &AmaxHigh3},
    {"AconsecutivelyHomerun", &AconsecutivelyHomerun},
    {"totalScoreLock", &totalScoreLock, 0, integer, totalScoreMarker},
    {"fasterScoreLock", &fasterScoreLock, 0, integer, fasterScoreMarker},
    {"giantScoreLock", &giantScoreLock, 0, integer, giantScoreMarker},
    {"cutterScoreLock", &cutterScoreLock, 0, integer, cutterScoreMarker},
};

}  // namespace

int goldBatPiecesHeld() {
  int held = 0;
  // Adds 1 for a slot that holds its own marker and 0 for one with any other value.
  for (int slot = 0; slot < goldBatSlots; ++slot) held += hasGoldBatPiece(slot);
  return held;
}

std::span<const SavedNumber> savedNumbers() { return table; }

// `loadProgress` uses the result for "saveFlag" without a null check, so that entry must stay in
// the table.
const SavedNumber* findSavedNumber(std::string_view key) {
  const auto* found = std::ranges::find(table, key, &SavedNumber::key);
  return found == std::end(table) ? nullptr : found;
}

// Counts whole characters until the next would pass the limit. With three-byte characters, six fit
// in 18 bytes, and a seventh would need 21 of the 19 allowed, so the name ends there.
void setUserName(std::string_view name) {
  std::size_t length = 0;
  for (const engine::Character& character : engine::characters(name)) {
    if (length + character.bytes.size() > maxNameBytes) break;
    length += character.bytes.size();
  }
  userName = name.substr(0, length);
}
