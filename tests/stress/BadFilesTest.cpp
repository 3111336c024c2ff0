/*
 * Launches the game on damaged saves and resources and walks through its screens, to see that it
 * neither crashes nor hangs. forEachDamage() runs each trial in a child process with a seed of its
 * own; the trial copies or links the files, spoils them, launches and calls tour(). Changes to the
 * settings stay in the child, so the next trial starts from the parent's folders again. BadSaves
 * damages a stored career, BadResources the files of one resource kind at a time.
 */
#include <unistd.h>

#include <climits>
#include <fstream>

#include "classic/GameLayer.h"
#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBoxes.h"
#include "shell/HelpScene.h"
#include "shell/HighScores.h"
#include "shell/OfflineScore.h"
#include "shell/OptionScene.h"
#include "shell/Progress.h"
#include "shell/SaveFile.h"
#include "shell/achievement.h"
#include "stress/Dice.h"
#include "support/ChildProcess.h"
#include "support/LeagueTest.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

// A trial still running after this time is ended by SIGALRM, so a hang becomes a failure.
constexpr unsigned hangSeconds = 240;
constexpr std::size_t mostOversizedFiles = 16;

enum class Damage { truncated, bitFlipped, oversized };

std::string contentsOf(const fs::path& file) { return readFile(file, 1 << 24).value(); }

/// Writes a new file in place of the old one, which may be a link to the real resources.
void spoil(const fs::path& file, Damage damage, Dice& dice) {
  std::string bytes = contentsOf(file);
  // The file must not be empty, or there would be no byte to choose.
  const int last = static_cast<int>(bytes.size()) - 1;
  // Keeps at most nine tenths: of 1001 bytes, between 0 and 900 remain.
  if (damage == Damage::truncated) bytes.resize(dice.between(0, last * 9 / 10));
  if (damage == Damage::bitFlipped) {
    for (int flips = dice.oneOf({1, 1, 3, 20}); flips > 0; --flips) {
      // The same bit can be drawn twice, which restores it.
      bytes[dice.between(0, last)] ^= static_cast<char>(1 << dice.between(0, 7));
    }
  }
  // Opening a symbolic link for writing would change the file it points to. Removing the link
  // first leaves that file alone.
  fs::remove(file);
  std::ofstream(file, std::ios::binary) << bytes;
  // The rest is a hole, which takes no room on the disk but would in memory.
  if (damage == Damage::oversized) fs::resize_file(file, 64ull << 30);
}

/// Each trial is a launch of its own, on damaged copies of the files.
class BadFiles : public LeagueTest {
 protected:
  /// Truncates, flips and inflates, with as many different flips as asked for.
  static void forEachDamage(int flippings, const std::function<void(Damage, Dice&)>& trial) {
    std::vector<Damage> damages{Damage::truncated, Damage::oversized};
    // With 30 flippings this makes 32 trials: seed 0 truncates, seed 1 inflates, and seeds 2 to 31
    // flip bits.
    damages.resize(damages.size() + flippings, Damage::bitFlipped);
    for (int seed = 0; const Damage damage : damages) {
      runInChildProcess([&] {
        alarm(hangSeconds);
        Dice dice(seed);
        trial(damage, dice);
      });
      // Stops at the first failing trial, so the seed last used is the one to repeat.
      if (HasFailure()) return;
      ++seed;
    }
  }

  /// Enters every screen and plays a game to its result. Damaged buttons can be anywhere, so it
  /// presses none.
  void tour(const std::function<void()>& look = [] {}) {
    // Calls `look` at every stop, where a caller can draw or check the screen. Scenes are pushed
    // directly and the mode is set by hand, since the buttons that lead there may be damaged.
    runUntilSeen(ofClass("MenuLayer"));
    look();
    while (messageBoxes().showing()) dismiss();
    for (const auto screen :
         {OptionScene::scene, HelpScene::scene, OfflineScore::scene, achievement::scene}) {
      dispatch([&] { director().pushScene(screen()); });
      look();
      dispatch([] { director().popScene(); });
    }

    gamemode = mode::minor;
    dispatch([] { director().pushScene(GameLayer::scene()); });
    batter.pitch();
    batter.swing();
    // Looks three times in about two seconds, while the swing and its outcome are on the screen.
    for (int glance = 0; glance < 3; ++glance) {
      seconds(0.7f);
      look();
    }
    while (batter.waitForNextPitch()) batter.pitch();
    runUntilSeen(ofClass("BatterPanel"));
    seconds(3);
    look();
  }
};

class BadSaves : public BadFiles {
 protected:
  static constexpr int savedPower = 42;

  BadSaves() {
    // The career is saved once per test; the trials work on copies of it.
    inEarlierLaunch([this] { saveACareer(); });
  }

  /// Gives this trial a data folder of its own, and returns the path of that file in it.
  fs::path ownCopy(std::string_view file) {
    const fs::path original = settings.data;
    // The process id keeps trials apart, so this must be called within the child process. Called
    // in the parent, it would also make later trials copy from the changed folder.
    settings.data = trials_.path() / std::to_string(getpid());
    fs::copy(original, settings.data);
    return settings.data / file;
  }

 private:
  void saveACareer() {
    openMenu();
    currentPowerLevel = savedPower;
    currentContactLevel = currentEyeLevel = experience = 37;
    saveProgress();
    // Ten different scores, from 100 to 1000.
    for (int score = 100; score <= 1000; score += 100) {
      HighScores::GetHighScores().saveNewRecord("Zoë", score, HighScoreTable::minor);
    }
  }

  TemporaryFolder trials_;
};

TEST_F(BadSaves, AStoreIsReadOrSetAsideWithAMessageButNeverOverwrittenAsAFirstRun) {
  forEachDamage(30, [&](Damage damage, Dice& dice) {
    const fs::path file = ownCopy(KeyValueStore::fileName);
    spoil(file, damage, dice);
    // Measured before the launch, because the game may move the file away.
    const auto size = fs::file_size(file);
    launch();
    tour();

    // A flipped bit may leave the store readable, and then nothing needs to be set aside. A first
    // run after any damage means that it was not read, so the message and the untouched copy must
    // be there.
    if (damage == Damage::bitFlipped && !firstRunFlag) return;
    EXPECT_THAT(names(Kind::box), Contains("Damaged save"));
    EXPECT_EQ(fs::file_size(file.string() + ".damaged"), size);
  });
}

TEST_F(BadSaves, AStoreOfExtremeNumbersCanBePlayed) {
  for (const int extreme : {INT_MIN, -1, 0, INT_MAX}) {
    for (const bool smallBar : {false, true}) {
      SCOPED_TRACE(extreme);
      runInChildProcess([&] {
        alarm(hangSeconds);
        ownCopy(KeyValueStore::fileName);
        // Saves the extreme values into this trial's own copy, which the launch below then reads.
        inEarlierLaunch([&] {
          openMenu();
          for (const SavedNumber& number : savedNumbers()) {
            // A scrambled number cannot hold a minus sign, and saving a negative one would keep
            // the old value. INT_MIN and -1 therefore become 0 here.
            const bool scrambled = number.storage == SavedNumber::Storage::scrambled;
            *number.variable = scrambled ? std::max(extreme, 0) : extreme;
          }
          // Pairs the extreme experience with a bar of its first size, besides the case where both
          // are extreme.
          if (smallBar) experienceMax = firstExperienceMax;
          saveProgress();
        });
        launch();
        tour();
      });
    }
  }
}

TEST_F(BadSaves, AScoreFileHarmsNoOtherAndIsLoggedIfItsLengthIsWrong) {
  forEachDamage(10, [&](Damage damage, Dice& dice) {
    spoil(ownCopy("MinorScores"), damage, dice);
    launch();
    tour();

    EXPECT_EQ(currentPowerLevel, savedPower);
    // Truncating and inflating change the file's length, which must be logged. A flipped bit keeps
    // the length and may go unnoticed.
    if (damage != Damage::bitFlipped) {
      EXPECT_THAT(names(Kind::log), Contains(HasSubstr("MinorScores")));
    }
  });
}

struct ResourceKind {
  std::string name;
  std::string extension;
  std::string content = "";   ///< Tells the kinds of property list apart.
  bool ignoresATail = false;  ///< The format marks its own end, so an oversized file is whole.
};

void PrintTo(const ResourceKind& kind, std::ostream* out) { *out << kind.name; }

class BadResources : public BadFiles, public WithParamInterface<ResourceKind> {
 protected:
  void survivesDamage(int flippings) {
    forEachDamage(flippings, [&](Damage damage, Dice& dice) {
      const TemporaryFolder folder;
      std::vector<fs::path> victims = linkResourcesInto(folder.path());
      ASSERT_FALSE(victims.empty());
      // Drops files at random until no more than mostOversizedFiles are left to inflate.
      while (damage == Damage::oversized && victims.size() > mostOversizedFiles) {
        victims.erase(victims.begin() + dice.between(0, static_cast<int>(victims.size()) - 1));
      }
      for (const fs::path& file : victims) spoil(file, damage, dice);

      settings.sound = true;
      settings.width = 480;
      settings.height = 320;
      launch();
      // Draws at every stop, so that damaged pictures and fonts are put to use and not just
      // loaded.
      tour([&] { EXPECT_TRUE(harness().draw()); });
      // A flipped bit may do no harm, and a format that marks its own end ignores what follows, so
      // neither has to be logged.
      if (damage == Damage::truncated ||
          (damage == Damage::oversized && !GetParam().ignoresATail)) {
        EXPECT_THAT(names(Kind::log), Contains(HasSubstr(GetParam().extension)));
      }
    });
  }

 private:
  /// Returns the links to the files of this test's kind.
  std::vector<fs::path> linkResourcesInto(const fs::path& folder) {
    std::vector<fs::path> ofKind;
    for (const fs::path& file : fs::directory_iterator(settings.resources)) {
      // Every resource is linked, so the game finds a complete folder, but only files of the
      // wanted kind are returned for damage.
      fs::create_symlink(file, folder / file.filename());
      if (file.extension() != GetParam().extension) continue;
      if (contentsOf(file).find(GetParam().content) == std::string::npos) continue;
      ofKind.push_back(folder / file.filename());
    }
    // Set only after the loop, which still reads the original folder.
    settings.resources = folder;
    // A directory is listed in no particular order. Sorting lets the same seed damage the same
    // files again.
    std::ranges::sort(ofKind);
    return ofKind;
  }
};

// One flipping makes three trials in all, and the twelve below make fourteen.
TEST_P(BadResources, AreLoggedAndTheGameGoesOn) { survivesDamage(1); }
TEST_P(BadResources, LONG_SurviveManyFlippedBits) { survivesDamage(12); }

// Three kinds share the extension .plist and differ only in the text that must occur in them.
INSTANTIATE_TEST_SUITE_P(, BadResources,
                         Values(ResourceKind{"Sheets", ".plist", "<key>frames"},
                                ResourceKind{"Particles", ".plist", "<key>capacity"},
                                ResourceKind{"Densities", ".plist", ".png</key>\n\t<real>"},
                                ResourceKind{"BitmapFont", ".fnt"},
                                ResourceKind{"TrueTypeFace", ".ttf", "", true},
                                ResourceKind{"Pictures", ".png", "", true},
                                ResourceKind{"Sounds", ".ogg", "", true}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
