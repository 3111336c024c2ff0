/*
 * Moves the progress between the global variables and the key-value store. Loading first decides
 * whether a save exists, then either sets first-run values or reads every entry of the table.
 * Saving does nothing until a load has taken place. Some numbers are stored as scrambled text, the
 * rest as plain integers or a flag.
 */
#include "shell/SaveFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/core/KeyValueStore.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "shell/LeadingNumber.h"
#include "shell/Progress.h"
#include "shell/Scrambler.h"
#include "shell/Session.h"

using namespace engine;

namespace {

using enum SavedNumber::Storage;

constexpr std::string_view userNameKey = "userName";
constexpr std::string_view firstUserName = "Your Name";
constexpr std::size_t longestScrambledText = 39;

/// Only a damaged store holds more. The room above it lets every number go on growing.
constexpr int largestNumber = 1'000'000'000;

/// One flipped bit in the name of the save's flag must not have a career overwritten.
bool holdsProgress() { return store().text("experienceMax").has_value(); }

// Undoes `writeScrambled`: from a text such as "250,1837" only the 250 counts. Text that is too
// long or can't be decrypted gives no value, and `read` then falls back to the first-run value.
std::optional<int> readScrambled(std::string_view key) {
  const std::string text = store().text(key).value_or("");
  if (text.size() > longestScrambledText) return std::nullopt;
  const auto plain = scrambler::apDecrypt(text);
  if (!plain) return std::nullopt;
  return leadingNumber(*plain);
}

/// The noise after the comma makes the same value look different in every save.
void writeScrambled(std::string_view key, int value) {
  const std::uint32_t noise = systemRandom() & std::numeric_limits<std::int32_t>::max();
  // If encryption fails, the store keeps the text it had.
  if (const auto text = scrambler::apEncrypt(fmt::format("{},{}", value, noise))) {
    store().setText(key, *text);
  }
}

// A missing plain integer reads as 0, not as its first-run value. Only the upper end is limited
// here.
int read(const SavedNumber& number) {
  if (number.storage == flag) return store().boolean(number.key).value_or(holdsProgress());
  const int value = number.storage == integer
                        ? store().integer(number.key).value_or(0)
                        : readScrambled(number.key).value_or(number.firstRunValue);
  return std::min(value, largestNumber);
}

void write(const SavedNumber& number) {
  switch (number.storage) {
    case flag: return store().setBoolean(number.key, *number.variable != 0);
    case integer: return store().setInteger(number.key, *number.variable);
    case scrambled: return writeScrambled(number.key, *number.variable);
  }
}

// Relies on `progressLoaded` being set already, since `saveProgress` would otherwise ignore the
// save requested at the end.
void startFirstRun() {
  for (const SavedNumber& number : savedNumbers()) *number.variable = number.firstRunValue;
  setUserName(firstUserName);
  notifications().post(notice::saveGameData);
}

void readSave() {
  for (const SavedNumber& number : savedNumbers()) *number.variable = read(number);
  setUserName(store().text(userNameKey).value_or(""));

  // Repairs what `read` lets through: an `experienceMax` below 100 is raised to 100, and a volume
  // of -2 becomes 0, one of 37 becomes 10.
  experienceMax = std::max(experienceMax, firstExperienceMax);
  for (int* volume : {&curEffectVal, &curSoundVal, &curVoiceVal}) {
    *volume = std::clamp(*volume, 0, maxVolume);
  }
}

}  // namespace

void loadProgress() {
  progressLoaded = true;
  firstRunFlag = read(*findSavedNumber("saveFlag")) == 0;
  if (firstRunFlag) {
    startFirstRun();
  } else {
    readSave();
  }
}

void saveProgress() {
  // Before loading, the variables still hold their initial zeros, which would overwrite a good
  // save.
  if (!progressLoaded) return;
  // Set before the loop, because the flag is itself one of the entries written there.
  saveFlag = 1;
  for (const SavedNumber& number : savedNumbers()) write(number);
  saveUserName();  // Last, because it flushes.
}

void saveUserName() {
  store().setText(userNameKey, userName);
  store().flush();
}
