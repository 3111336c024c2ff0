/*
 * Loads pictures and sprite sheets from files written on the spot, draws them and reads pixels
 * back. Sizes seen by callers are nominal, meaning pixels divided by the density listed for the
 * file. Textures live as long as a sheet or a frame holds them. Damaged files must end in a
 * placeholder and a report, never in a crash or an empty screen, and the later tests feed in ever
 * stranger damage.
 */
#include <fmt/core.h>

#include "support/CanvasFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::string plist(std::string_view entries) {
  return fmt::format("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>{}</dict></plist>",
                     entries);
}

std::string real(std::string_view key, float value) {
  return fmt::format("<key>{}</key><real>{}</real>", key, value);
}

// Builds the smallest sheet the tests need: one texture and one named frame.
std::string sheetOf(std::string_view frame, Rect rect) {
  return plist(
      fmt::format("<key>texture</key><string>sheet.png</string>"
                  "<key>frames</key><dict><key>{}</key><dict>{}{}{}{}</dict></dict>",
                  frame, real("x", rect.x), real("y", rect.y), real("width", rect.width),
                  real("height", rect.height)));
}

class PicturesTest : public CanvasFixture {
 protected:
  PicturesTest() {
    writeQuarters("sheet.png", 40);
    // This rectangle is the top right quarter of the 40 pixel picture, which is green.
    write("sheet.plist", sheetOf("green.png", {20, 0, 20, 20}));
  }

  void show(const TextureRef& texture, const Rect& rect) {
    render([&] { renderer_.drawPicture(texture, rect, {}, tintOf(colors::white, 255)); });
  }
  void show(const Frame& frame) { show(frame.texture, frame.rect); }
};

TEST_F(PicturesTest, TheGameSeesOnlyNominalSizes) {
  Image(50, 14).savePng(path("odd.png"));
  writeQuarters("plain.png", 6);
  write("densities.plist", plist(real("sheet.png", 2) + real("odd.png", 1.5f)));
  write("sheet.plist", sheetOf("green.png", {10, 0, 10, 10}));
  // Built anew after the files are written, so that the density table is there to be read.
  pictures_.emplace();

  EXPECT_EQ(pictures().texture("sheet.png")->size(), (Size{20, 20}));
  // 50 / 1.5 and 14 / 1.5 are 33.3 and 9.3, and the nominal size is whole.
  EXPECT_EQ(pictures().texture("odd.png")->size(), (Size{33, 9}));
  EXPECT_EQ(pictures().texture("plain.png")->size(), (Size{6, 6}));
  pictures().loadSheet("sheet.plist");
  show(pictures().frame("green.png"));
  EXPECT_EQ(inkBox(), (Rect{0, 0, 10, 10}));
  EXPECT_EQ(pixel(5, 5), green);
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(PicturesTest, DropsOnlyWhatNothingUses) {
  writeQuarters("idle.png", 2);
  // Weak pointers watch the textures without keeping them alive, which would spoil the test.
  const std::weak_ptr<Texture> idle = pictures().texture("idle.png");
  pictures().loadSheet("sheet.plist");
  const std::weak_ptr<Texture> sheet = pictures().texture("sheet.png");
  show(idle.lock(), {0, 0, 2, 2});
  pictures().dropUnusedTextures();
  EXPECT_TRUE(idle.expired());
  EXPECT_FALSE(sheet.expired());

  {
    // The frame outlives its sheet here and must keep the texture drawable. Once this block ends
    // nothing holds the texture, and the next drop frees it.
    const Frame kept = pictures().frame("green.png");
    pictures().dropSheet("sheet.plist");
    pictures().dropUnusedTextures();
    show(kept);
    EXPECT_EQ(pixel(5, 5), green);
  }
  pictures().dropUnusedTextures();
  EXPECT_TRUE(sheet.expired());
  pictures().frame("green.png");
  EXPECT_THAT(reported(), ElementsAre("green.png"));
}

TEST_F(PicturesTest, ABadPictureIsReportedOnceAndShowsAsAPlaceholder) {
  const std::string whole = read("sheet.png");
  write("empty.png", "");
  write("text.png", "This is no picture, though it is long enough for one.");
  // Bytes 16 to 19 of a PNG hold its width, so this header promises a picture far larger than its
  // data.
  write("huge.png", std::string(whole).replace(16, 4, "\x7f\xff\xff\xff"));
  write("cut.png", whole.substr(0, whole.size() / 2));
  // A decoder that overlooks the end of the file reads this last chunk again and again.
  write("endless.png", whole.substr(0, 33) + std::string("\0\0\0\1sRGB", 8));
  const std::vector<std::string> files{"absent.png", "empty.png", "text.png",
                                       "huge.png",   "cut.png",   "endless.png"};

  for (const std::string& file : files) {
    // The texture is dropped after each showing, so the second round asks for the file afresh and
    // must still add no second report.
    for (int time = 0; time < 2; ++time) {
      show(pictures().texture(file), {0, 0, 40, 40});
      EXPECT_EQ(pixel(1, 38), placeholder) << file;
      pictures().dropUnusedTextures();
    }
  }
  EXPECT_EQ(reported(), files);
}

TEST_F(PicturesTest, ABadSheetIsReportedAndItsFramesShowAsPlaceholders) {
  // The text breaks off inside the frame's entry, leaving its tags open.
  write("cut.plist", read("sheet.plist").substr(0, 150));
  write("bare.plist", plist(""));
  // A frame this wide reaches far beyond the 40 pixel picture.
  write("outside.plist", sheetOf("green.png", {30, 0, 1e30f, 20}));
  for (const char* file : {"absent.plist", "cut.plist", "bare.plist", "outside.plist"}) {
    pictures().loadSheet(file);
  }
  // None of the bad sheets may have left a frame behind, so the name itself is reported last.
  show(pictures().frame("green.png"));
  EXPECT_EQ(pixel(1, 62), placeholder);
  EXPECT_THAT(reported(),
              ElementsAre("absent.plist", "cut.plist", "bare.plist", "outside.plist", "green.png"));
}

TEST_F(PicturesTest, AnImpossibleDensityCountsAsOne) {
  // Dividing by this density would give no usable size, so the picture keeps its 40 pixels and the
  // table is reported.
  write("densities.plist", plist(real("sheet.png", 0)));
  pictures_.emplace();
  EXPECT_EQ(pictures().texture("sheet.png")->size(), (Size{40, 40}));
  EXPECT_THAT(reported(), ElementsAre("densities.plist"));
}

TEST_F(PicturesTest, SomethingShowsWhateverBitsAreFlipped) {
  const std::string picture = read("sheet.png");
  const std::string sheet = read("sheet.plist");
  for (int seed = 0; seed < 100; ++seed) {
    // Odd seeds damage the picture and even ones the sheet, so each run has one intact half.
    write("sheet.png", seed % 2 ? mangled(picture, seed) : picture);
    write("sheet.plist", seed % 2 ? sheet : mangled(sheet, seed));
    pictures_.emplace();
    pictures().loadSheet("sheet.plist");
    show(pictures().frame("green.png"));
    EXPECT_NE(pixel(0, 0), black) << "seed " << seed;
  }
}

}  // namespace
