/*
 * Checks the scrambler's alphabet of 63 characters, the rotation within it, and that apEncrypt()
 * and apDecrypt() undo each other or fail as a pair.
 */
#include "shell/Scrambler.h"

#include <gtest/gtest.h>

#include <set>

using namespace scrambler;

TEST(Scrambler, AlphabetHoldsEveryLetterAndDigitAndTheCommaOnce) {
  std::set<int> positions;
  for (char c :
       std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789,")) {
    positions.insert(strpos(c));
  }
  // 63 distinct positions from 0 to 62 leave neither a gap nor a double.
  EXPECT_EQ(positions.size(), 63u);
  EXPECT_EQ(*positions.begin(), 0);
  EXPECT_EQ(*positions.rbegin(), 62);
}

TEST(Scrambler, RotationWrapsBothWaysAndPassesStrangersOnlyUnshifted) {
  EXPECT_EQ(rotate('A', 63), 'A');
  // -200 + 4 * 63 = 52, so both shifts end on the same character.
  EXPECT_EQ(rotate('A', -200), rotate('A', 52));
  EXPECT_EQ(strpos(rotate('A', 1)), (strpos('A') + 1) % 63);
  EXPECT_EQ(rotate('-', 0), '-');
  // A full turn is still a shift, so a character outside the alphabet gives '\0'.
  EXPECT_EQ(rotate('-', 63), '\0');
}

TEST(Scrambler, ScrambledTextIsOneLongerAndReadsBack) {
  for (std::string plain : {"", "0,0", "100,12345", "2147483647,2147483647", "AnyLetters"}) {
    const auto scrambled = apEncrypt(plain);
    ASSERT_TRUE(scrambled) << plain;
    EXPECT_EQ(scrambled->size(), plain.size() + 1);
    // The first character is the added one; the rest must differ from the plain text.
    EXPECT_TRUE(plain.empty() || scrambled->substr(1) != plain);
    EXPECT_EQ(apDecrypt(*scrambled), plain);
  }
  EXPECT_EQ(strpos(apEncrypt("")->front()), 0);
}

TEST(Scrambler, FailsOnCharactersOutsideTheAlphabet) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(apEncrypt("-1,5"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Invalid character 0x2d(45)\n");
  EXPECT_FALSE(apDecrypt("A!b"));
  EXPECT_FALSE(apDecrypt(""));
}
