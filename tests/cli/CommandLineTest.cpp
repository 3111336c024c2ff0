/*
 * Reads command lines into variables and prepares the two folders a program needs. Both
 * readOptions() and prepareFolders() return nothing on success and a message on failure, so the
 * tests compare with nullopt or look for the telling words in the message.
 */
#include "cli/CommandLine.h"

#include <gmock/gmock.h>

#include <fstream>

#include "cli/Folders.h"
#include "cli/TemporaryFolder.h"

using testing::HasSubstr;
using testing::Optional;

namespace {

struct CommandLineTest : testing::Test {
  // The options are bound to the fields below, which receive the values.
  std::optional<std::string> read(std::vector<std::string_view> arguments) {
    return readOptions(arguments, {sizeOption("", width, height), folderOption("--data", "", data),
                                   switchOption("--quiet", "", quiet)});
  }

  int width = 0;
  int height = 0;
  std::filesystem::path data;
  bool quiet = false;
};

TEST_F(CommandLineTest, HandsEachValueToItsOption) {
  EXPECT_EQ(read({"--data", "my saves", "--quiet", "--size", "800x480"}), std::nullopt);
  EXPECT_EQ(data, "my saves");
  EXPECT_TRUE(quiet);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 480);
}

TEST_F(CommandLineTest, SaysWhatIsWrong) {
  EXPECT_THAT(read({"--loud"}), Optional(HasSubstr("unknown option '--loud'")));
  EXPECT_THAT(read({"--quiet", "--data"}), Optional(HasSubstr("--data must be followed by DIR")));
  // Covers absent halves, zero, negative and broken numbers, a third number and one that is too
  // large. The message has to quote the text as given.
  for (const char* size : {"800", "800x", "x480", "0x480", "800x-1", "8.5x4", "8x4x2", "99999x9"}) {
    EXPECT_THAT(read({"--size", size}), Optional(HasSubstr(size)));
  }
}

TEST(Folders, TheDataFolderIsMadeButTheResourcesMustExist) {
  const TemporaryFolder root;
  // Two levels deep, so the folder above it has to be made as well.
  const auto data = root.path() / "deep" / "data";
  const auto file = root.path() / "file";
  // Makes an empty file. The braces matter: with round brackets this would declare a new variable
  // named file.
  std::ofstream{file};

  EXPECT_THAT(prepareFolders(root.path() / "absent", data), Optional(HasSubstr("resource folder")));
  EXPECT_THAT(prepareFolders(file, data), Optional(HasSubstr("resource folder")));
  EXPECT_THAT(prepareFolders(root.path(), file), Optional(HasSubstr("data folder")));
  EXPECT_EQ(prepareFolders(root.path(), data), std::nullopt);
  EXPECT_TRUE(is_directory(data));
}

}  // namespace
