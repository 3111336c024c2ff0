/*
 * Runs the baker program on small folders of SVG, XML and palette sources, then reads back the
 * PNG, plist and font files it wrote. Each test gets a temporary art folder with a palette and one
 * reusable part, adds its own sources, bakes, and checks the exit status, the printed text or
 * single texels. Since the baker runs as a child process, the tests see just what a user would:
 * files, output and errors.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "support/ChildProcess.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// A file that can't be opened gives an empty string and no error, so callers that compare files
// must also check that they are not empty.
std::string contentsOf(const fs::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return contents.str();
}

// Makes a picture that is filled by the part "block" from the fixture. The colour may be a palette
// name such as $red, and the attributes go on the svg element, for example a pinned place.
std::string block(int width, int height, const char* colour, const char* attributes = "") {
  return fmt::format(R"(<svg width="{}" height="{}" {}><part name="block" fill="{}"/></svg>)",
                     width, height, attributes, colour);
}

/// A baked picture, whose texels read as 0xRRGGBBAA.
class Png {
 public:
  // Asks for four channels whatever the file holds, so at() can count on 4 bytes a texel. A failed
  // load leaves a null pointer, and at() must not be called then.
  explicit Png(const fs::path& file)
      : bytes_(stbi_load(file.c_str(), &width, &height, nullptr, 4), stbi_image_free) {}

  uint32_t at(int x, int y) const {
    // Rows follow each other without gaps: in a picture 8 wide, texel (3, 1) starts at byte 4 * (8
    // + 3) = 44.
    const stbi_uc* texel = bytes_.get() + 4 * (y * width + x);
    return uint32_t{texel[0]} << 24 | texel[1] << 16 | texel[2] << 8 | texel[3];
  }

  // Width and height must stay declared before bytes_. Members are initialised in order of
  // declaration, so placed after it they would be set back to 0 once stbi_load had filled them in.
  int width = 0;
  int height = 0;

 private:
  std::unique_ptr<stbi_uc, void (*)(void*)> bytes_;
};

class Baker : public testing::Test {
 protected:
  Baker() {
    write("palette.txt", "red #ff0000\nblue #0000ff\n");
    // The part falls back to $red when its user gives no fill. Its rectangle is 99 units wide,
    // larger than the blocks in these tests that bake, so it covers the whole picture.
    write("parts/block.svg",
          R"(<svg fill="$red"><rect width="99" height="99" fill="$fill"/></svg>)");
  }
  ~Baker() override { fs::remove_all(root); }

  void write(const fs::path& source, const std::string& text) {
    // Makes the folders on the way first, as ofstream creates files but no folders.
    fs::create_directories((art / source).parent_path());
    std::ofstream(art / source) << text;
  }

  ProgramResult bake(const fs::path& folder) { return runProgram({BAKER_PROGRAM, art, folder}); }

  /// The x and y of a frame in the baked sheet.
  std::pair<int, int> cornerOf(const std::string& frame) {
    const std::string list = contentsOf(baked / "sheet.plist");
    std::smatch found;
    // Looks for the frame's name, then the first number after its x key and after its y key. Each
    // \D+ stops at a digit, so no number may stand between the name and the x key. A frame that
    // isn't found makes stoi throw.
    std::regex_search(list, found, std::regex(frame + R"(\D+>x<\D+(\d+)\D+>y<\D+(\d+))"));
    return {std::stoi(found[1]), std::stoi(found[2])};
  }

  // The process number keeps test programs that run at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / fmt::format("baker-test-{}", getpid());
  const fs::path art = root / "art";
  const fs::path baked = root / "baked";
};

TEST_F(Baker, GivesTheSameBytesEveryTime) {
  // Of the game's own art, the font and one sheet use most features and are quick to bake.
  fs::create_directory(art / "sheets");
  for (const char* source : {"palette.txt", "parts", "fonts", "sheets/addMode-hd"}) {
    // The constructor has already written a palette and a part, so without overwrite_existing this
    // copy would throw on palette.txt.
    fs::copy(fs::path(ART_FOLDER) / source, art / source,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  ASSERT_EQ(bake(baked).status, 0);
  ASSERT_EQ(bake(root / "again").status, 0);
  for (const char* file : {"addMode-hd.png", "addMode-hd.plist", "batting-hd.png", "batting-hd.fnt",
                           "densities.plist"}) {
    // Two absent files would both read as empty and compare equal, so the content is checked
    // first.
    EXPECT_FALSE(contentsOf(baked / file).empty()) << file;
    EXPECT_TRUE(contentsOf(baked / file) == contentsOf(root / "again" / file)) << file;
  }
}

TEST_F(Baker, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
  write("pictures/a.svg", block(4, 4, "$red"));
  write("pictures/b.svg", block(4, 4, "$blue"));
  EXPECT_EQ(bake(baked).output, "Baked 3 of 3\n");
  EXPECT_EQ(bake(baked).output, "Baked 0 of 3\n");

  write("palette.txt", "red #ff0000\nblue #000080\n");
  // Only b.svg uses $blue, so the new palette leaves the other two results as they were.
  EXPECT_EQ(bake(baked).output, "Baked 1 of 3\n");
  EXPECT_EQ(Png(baked / "b.png").at(0, 0), 0x000080ffu);

  fs::remove(art / "pictures/a.svg");
  bake(baked);
  EXPECT_FALSE(fs::exists(baked / "a.png"));
}

TEST_F(Baker, FailsWithTheNameOfABrokenSource) {
  const std::pair<const char*, std::string> cases[] = {
      {"pictures/unclosed.svg", "<svg width='4' height='4'>"},
      {"pictures/sizeless.svg", "<svg/>"},
      {"pictures/colour.svg", block(4, 4, "$mauve")},
      {"pictures/part.svg", "<svg width='4' height='4'><part name='none'/></svg>"},
      {"pictures/parameter.svg", "<svg width='4' height='4'><part name='block' fil='red'/></svg>"},
      {"pictures/typeface.svg", "<svg width='4' height='4'><text font-family='None'/></svg>"},
      {"pictures/half-texel-hd.svg", block(5, 4, "$red")},
      {"pictures/huge.svg", block(2000, 4, "$red")},
      {"sheets/odd/sheet.xml", "<sheet density='1.3'/>"},
      {"particles/garbled.plist", "sparks"},
      {"particles/pictureless.plist",
       "<plist><dict><key>texture</key><string>none.png</string></dict></plist>"},
  };
  for (const auto& [source, text] : cases) {
    write(source, text);
    const ProgramResult result = bake(baked);
    EXPECT_EQ(result.status, 1) << source;
    EXPECT_THAT(result.errors, HasSubstr(fmt::format("{}: error:", source)));
    // Removes the broken source, so that the next bake can fail only because of the next case.
    fs::remove(art / source);
  }
}

// At density 2 the 4 by 2 units become 8 by 4 texels, and the rectangle covers columns 0 to 3. An
// opacity of .2 gives alpha 51, or 0x33, with red still at full ff. Column 4 is fully transparent
// but carries its neighbour's red, so smooth scaling doesn't darken the edge.
TEST_F(Baker, WritesStraightAlphaAndBleedsColourAtTheChosenDensity) {
  write("pictures/glass.svg", R"(<svg width="4" height="2" density="2">
    <rect width="2" height="2" fill="$red" opacity=".2"/></svg>)");
  ASSERT_EQ(bake(baked).status, 0);
  const Png glass(baked / "glass.png");
  ASSERT_EQ(glass.width, 8);
  EXPECT_EQ(glass.at(3, 0), 0xff000033u);
  EXPECT_EQ(glass.at(4, 0), 0xff000000u);
  EXPECT_THAT(contentsOf(baked / "densities.plist"),
              testing::ContainsRegex("glass.png</key>\\s*<real>2[.<]"));
}

TEST_F(Baker, KeepsTheIdsOfEachUseOfAPartApart) {
  // Both uses below bring a gradient with the id "dye". If the ids met in one picture, the two
  // rectangles could end up with the same colour. The raw string needs its own delimiter because
  // the text itself contains a bracket followed by a quote.
  write("parts/dyed.svg", R"svg(<svg fill="$red">
    <linearGradient id="dye"><stop stop-color="$fill"/></linearGradient>
    <rect width="1" height="1" fill="url(#dye)"/></svg>)svg");
  write("pictures/pair.svg", R"(<svg width="2" height="1" density="1">
    <part name="dyed"/><part name="dyed" x="1" fill="$blue"/></svg>)");
  ASSERT_EQ(bake(baked).status, 0);
  EXPECT_EQ(Png(baked / "pair.png").at(0, 0), 0xff0000ffu);
  EXPECT_EQ(Png(baked / "pair.png").at(1, 0), 0x0000ffffu);
}

TEST_F(Baker, PadsEveryFrameWithItsOwnEdgeAndKeepsPinnedFramesInPlace) {
  write("sheets/sheet/sheet.xml", "<sheet density='2'/>");
  write("sheets/sheet/a.svg", block(10, 10, "#ff0000"));
  write("sheets/sheet/b.svg", block(10, 10, "#00ff00"));
  write("sheets/sheet/c.svg", block(10, 10, "#0000ff"));
  write("sheets/sheet/pinned.svg", block(10, 10, "#ffffff", "at='20 6'"));
  ASSERT_EQ(bake(baked).status, 0);
  EXPECT_EQ(cornerOf("pinned.png"), std::pair(20, 6));

  const Png texture(baked / "sheet.png");
  const std::map<std::string, uint32_t> colours{{"a.png", 0xff0000ff},
                                                {"b.png", 0x00ff00ff},
                                                {"c.png", 0x0000ffff},
                                                {"pinned.png", 0xffffffff}};
  for (const auto& [frame, colour] : colours) {
    const auto [left, top] = cornerOf(frame);
    // The plist counts in units and the texture has two texels to a unit. Each frame is 10 units
    // wide, so going from 4 before its corner to 14 after it checks a border of 4 units on every
    // side.
    for (int y = 2 * (top - 4); y < 2 * (top + 14); ++y) {
      for (int x = 2 * (left - 4); x < 2 * (left + 14); ++x) {
        ASSERT_EQ(texture.at(x, y), colour) << frame << " at " << x << ", " << y;
      }
    }
  }

  // The pinned frame spans x from 20 to 30 in the same rows, so a frame pinned at 28 cuts into it.
  write("sheets/sheet/upon.svg", block(10, 10, "#ffffff", "at='28 6'"));
  EXPECT_THAT(bake(baked).errors, HasSubstr("overlaps pinned.png"));
}

}  // namespace
