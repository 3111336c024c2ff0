/*
 * Checks what saveProgress() writes and what loadProgress() makes of sound, damaged and
 * out-of-range stores. The tests share the game's global variables, so restart() first fills them
 * with junk and replaces the store; whatever a test then reads has come through loadProgress().
 * Tests of damage change either the open store and load again, or the file and restart.
 */
#include "shell/SaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/NotificationCenter.h"
#include "shell/DataFolder.h"
#include "shell/Progress.h"
#include "shell/Scrambler.h"
#include "shell/Session.h"

using namespace engine;

namespace {

std::string scrambled(std::string_view plain) { return *scrambler::apEncrypt(plain); }

class SaveFile : public testing::Test, protected DataFolder {
 protected:
  /// Forgets everything that is not on the disk, and loads.
  void restart() {
    // No test expects -7, so a variable that loading skips shows up.
    for (const SavedNumber& number : savedNumbers()) *number.variable = -7;
    userName = "forgotten";
    // emplace() destroys the old store before it builds the new one, so values set but not saved
    // are lost.
    store_.emplace();
    loadProgress();
  }

 private:
  std::optional<KeyValueStore> store_{std::in_place};
  NotificationCenter notifications_;
  // Declared after the center it subscribes to, and so destroyed before it.
  Subscription writer_ = notifications_.subscribe(notice::saveGameData, saveProgress);
};

TEST_F(SaveFile, NothingIsWrittenBeforeLoading) {
  // The fixture has already built a store; only the load is lacking.
  saveProgress();
  EXPECT_FALSE(std::filesystem::exists(folders().data(KeyValueStore::fileName)));
}

TEST_F(SaveFile, AFirstRunSavesItsStartingValuesAtOnce) {
  restart();
  EXPECT_TRUE(firstRunFlag);
  // The test saves nothing itself, so this second load finds a file only if the first one wrote
  // it.
  restart();
  EXPECT_FALSE(firstRunFlag);

  const std::map<std::string_view, int> notZero{
      {"saveFlag", 1},          {"curEffectVal", 10},       {"curSoundVal", 10},
      {"curVoiceVal", 10},      {"experienceMax", 100},     {"currentEyeLevel", 3},
      {"currentPowerLevel", 1}, {"currentContactLevel", 1}, {"soundOnOffFlag", 1},
      {"homerunLevel", 1},      {"homerunLevelMajor", 1}};
  for (const SavedNumber& number : savedNumbers()) {
    EXPECT_EQ(*number.variable, notZero.contains(number.key) ? notZero.at(number.key) : 0)
        << number.key;
  }
  EXPECT_EQ(userName, "Your Name");
}

TEST_F(SaveFile, AllKeysSurviveARestart) {
  restart();
  ASSERT_EQ(savedNumbers().size(), 45u);
  const auto valueFor = [](std::size_t index) {
    // Gives 1 to 7, then 7000 to 44000. No two keys share a value, so swapped keys are noticed.
    return static_cast<int>(index < 7 ? index + 1 : index * 1000);
  };
  for (std::size_t i = 0; i < 45; ++i) *savedNumbers()[i].variable = valueFor(i);
  setUserName("Zoë <&>");
  saveProgress();
  const auto firstText = store().text("experience");
  saveProgress();
  // The number is the same, but each save must scramble it into a different text.
  EXPECT_NE(store().text("experience"), firstText);

  restart();
  for (std::size_t i = 0; i < 45; ++i) {
    EXPECT_EQ(*savedNumbers()[i].variable, valueFor(i)) << savedNumbers()[i].key;
  }
  EXPECT_EQ(userName, "Zoë <&>");
}

TEST_F(SaveFile, DamagedScrambledTextsLoadAsSoundValues) {
  restart();
  // Unreadable text gives the starting value 3. A plain text of 38 characters is still read, one
  // of 39 is not. Readable text without a number counts as 0, and the result is then forced into
  // the key's range, as 99 becomes 100 for experienceMax.
  const struct {
    std::string_view key;
    std::string text;
    int loads;
  } cases[] = {
      {"currentEyeLevel", "", 3},
      {"currentEyeLevel", "q not scrambled!", 3},
      {"currentEyeLevel", scrambled("7," + std::string(37, '1')), 3},
      {"currentEyeLevel", scrambled("7," + std::string(36, '1')), 7},
      {"currentEyeLevel", scrambled("seven,1"), 0},
      {"experience", scrambled("99999999999,1"), 1000000000},
      {"experienceMax", scrambled("none,1"), 100},
      {"experienceMax", scrambled("99,1"), 100},
  };
  for (const auto& [key, text, loads] : cases) {
    store().setText(key, text);
    loadProgress();
    EXPECT_EQ(*findSavedNumber(key)->variable, loads) << key << " from " << text;
  }
}

TEST_F(SaveFile, ASaveWhoseFlagIsLostIsNoFirstRun) {
  restart();
  currentPowerLevel = 42;
  saveProgress();
  const std::string path = folders().data(KeyValueStore::fileName);
  std::string xml = readFile(path, 1 << 20).value();
  // Turns the key into "raveFlag", so the flag is missing while the file stays readable.
  writeFileSafely(path, xml.replace(xml.find("saveFlag"), 1, "r"));

  restart();
  EXPECT_FALSE(firstRunFlag);
  EXPECT_EQ(currentPowerLevel, 42);
}

TEST_F(SaveFile, VolumesAreClampedAndALongNameIsCutBetweenCharacters) {
  restart();
  store().setInteger("curEffectVal", 11);
  store().setInteger("curSoundVal", -1);
  store().setInteger("curVoiceVal", 5000);
  // An é takes two bytes in UTF-8, so a cut after an odd number of them would leave half a
  // character.
  store().setText("userName", "éééééééééé and more");
  loadProgress();

  EXPECT_EQ(curEffectVal, 10);
  EXPECT_EQ(curSoundVal, 0);
  EXPECT_EQ(curVoiceVal, 10);
  EXPECT_EQ(userName, "ééééééééé");
}

TEST_F(SaveFile, AValueThatCannotBeScrambledKeepsItsLastSave) {
  restart();
  experience = 40;
  saveProgress();
  // The minus sign is outside the scrambler's alphabet. The stored 40 must stay, and the other
  // keys must still be saved.
  experience = -1;
  AcarCounter = 12;
  saveProgress();

  restart();
  EXPECT_EQ(experience, 40);
  EXPECT_EQ(AcarCounter, 12);
}

}  // namespace
