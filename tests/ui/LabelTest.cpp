/*
 * Checks bitmap, atlas and TrueType labels by their measured sizes and by the pixels they draw.
 * The bitmap and atlas tests share a picture of four coloured quarters, so the colour of a pixel
 * tells which glyph landed there. Other tests feed in damaged or missing files, where a label must
 * keep a usable size or show blots in place of its glyphs.
 */
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/TrueTypeLabel.h"
#include "ui/WidgetFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Placement atOrigin{.anchor = anchors::bottomLeft};

// "R" is red, "G" green and set low, "?" white.
constexpr std::string_view font = R"(info face="Test" size=10
common lineHeight=20 base=15 pages=1
page id=0 file="glyphs.png"
chars count=3
char id=82 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12
char id=71 x=10 y=0 width=10 height=10 xoffset=-1 yoffset=6 xadvance=9
char id=63 x=10 y=10 width=10 height=10 xoffset=0 yoffset=0 xadvance=10
)";

class LabelTest : public WidgetFixture {
 protected:
  LabelTest() {
    writeQuarters("glyphs.png", 20);
    write("test.fnt", font);
  }
};

TEST_F(LabelTest, BitmapLinesAreSetFlushLeftAboutTheCentreUnlessCentred) {
  auto& label = floor_->add<BitmapLabel>({.at = {116.5f, 120}}, "RGR\nG", "test.fnt");
  // The first line is 12 + 9 + 12 = 33 wide and two lines are 40 high, so centring on (116.5, 120)
  // puts the corner at (100, 100).
  EXPECT_EQ(label.boxOnScreen(), (Rect{100, 100, 33, 40}));
  EXPECT_EQ(draw(), 1);
  // The lower G's xoffset of -1 starts the ink at 99, and its yoffset of 6 puts its foot at 120 -
  // 6 - 10 = 104.
  EXPECT_EQ(inkBox(), (Rect{99, 104, 32, 36}));
  EXPECT_EQ(pixel(100, 130), red);
  EXPECT_EQ(pixel(111, 124), green);
  EXPECT_EQ(pixel(99, 113), green);

  label.centreLines();
  draw();
  // The lower line is indented by (33 - 9) / 2 = 12, less the G's offset of 1, which gives x 111.
  EXPECT_EQ(pixel(111, 113), green);
  EXPECT_NE(pixel(99, 113), green);

  label.setText("");
  draw();
  EXPECT_EQ(inkBox(), Rect{});
}

TEST_F(LabelTest, ColourAndOpacityReachTheGlyphsAndUnknownCharactersAreQuestionMarks) {
  auto& label = floor_->add<BitmapLabel>(atOrigin, "R", "test.fnt");
  label.setColor(colors::yellow);
  label.setOpacity(51);
  label.setText("€\xff");
  EXPECT_EQ(label.size().width, 20);
  draw();
  EXPECT_THAT(pixel(15, 15), IsAbout(Pixel{51, 51, 0}));
}

TEST_F(LabelTest, AnAtlasShowsTheCellsOfItsCharacters) {
  // Cells are 10 wide and counted from '/', so '/' is the left half of the picture and '0' the
  // right half.
  auto& label = floor_->add<AtlasLabel>({.at = {10, 10}}, "0/0", "glyphs.png", Size{10, 20}, '/');
  EXPECT_EQ(label.boxOnScreen(), (Rect{10, 10, 30, 20}));
  draw();
  EXPECT_EQ(pixel(15, 25), green);
  EXPECT_EQ(pixel(25, 25), red);
  EXPECT_EQ(pixel(25, 15), blue);
}

TEST_F(LabelTest, AMissingAtlasStillShowsWhereEachDigitIs) {
  floor_->add<AtlasLabel>({.at = {10, 10}}, "789", "none.png", Size{30, 40}, '0');
  draw();
  EXPECT_EQ(inkBox(), (Rect{10, 10, 90, 40}));
}

TEST_F(LabelTest, ABadBitmapFontIsReportedOnceAndShowsAsBlots) {
  write("cut.fnt", font.substr(0, font.size() - 30));
  // Leaves two char lines where the count promises three.
  write("short.fnt", font.substr(0, font.rfind("char ")));
  // The content itself is sound; 2 MiB of line breaks make the file too large.
  write("huge.fnt", std::string(font) + std::string(2 << 20, '\n'));
  write("absurd.fnt", std::string(font) + "common lineHeight=inf\n");
  const std::vector<std::string> files{"absent.fnt", "cut.fnt", "short.fnt", "huge.fnt",
                                       "absurd.fnt"};
  for (const std::string& file : files) {
    // Clears away the last file's blots, which could otherwise satisfy the pixel check for this
    // one.
    floor_->removeAllChildren();
    floor_->add<BitmapLabel>(atOrigin, "R", file);
    floor_->add<BitmapLabel>(atOrigin, "RG", file);
    draw();
    EXPECT_EQ(pixel(33, 62), placeholder) << file;
  }
  EXPECT_EQ(reported(), files);
}

TEST_F(LabelTest, BitmapTextsKeepASaneSizeWhateverBitsAreFlipped) {
  for (int seed = 0; seed < 300; ++seed) {
    const std::string file = std::to_string(seed) + ".fnt";
    write(file, mangled(std::string(font), seed));
    const Size size = floor_->add<BitmapLabel>({}, "RG\n?", file).size();
    // A NaN height or width fails these comparisons as well.
    EXPECT_TRUE(size.width >= 0 && size.height > 0 && size.height < 1e7) << "seed " << seed;
  }
  draw();
}

TEST_F(LabelTest, TrueTypeTextsHaveTheMeasuresOfTheFace) {
  // In thousandths of the size: "H" advances 722, a line is 1117 high, and lines are 1149 apart.
  for (const char* face : {"arial", "ArialMT", "Helvetica"}) {
    const Size size = floor_->add<TrueTypeLabel>({}, "H\nHHHH", face, 100).size();
    EXPECT_NEAR(size.width, 4 * 72.2, 1.5);
    // The first line counts with its full height, and the second adds one line spacing.
    EXPECT_NEAR(size.height, 111.7 + 114.9, 1.5);
  }
  EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(LabelTest, TrueTypeLinesAreCentred) {
  const Placement placement{.anchor = anchors::bottomLeft, .color = colors::red};
  floor_->add<TrueTypeLabel>(placement, "I\nIII", "arial", 100);
  draw();
  // An "I" is a stem in the middle of 28 pixels, and the upper line's spans y 136 to 205.
  EXPECT_EQ(pixel(42, 170), red);
  // The upper stem would stand here if the lines were set flush left.
  EXPECT_EQ(pixel(14, 170), black);
}

TEST_F(LabelTest, TrueTypeTextStaysSharpWhenTheWindowGrows) {
  auto& label = floor_->add<TrueTypeLabel>({.at = {20.3f, 20.3f}}, "-", "arial", 10);
  draw();
  label.setText("I");
  draw();
  // The 480 pixels now span 60 units, a scale of 8, so a glyph already drawn at size 10 has to be
  // made anew at 80 pixels.
  viewport_.setDesignSize({60, 40});
  draw();
  const Rect stem = inkBox();
  EXPECT_NEAR(stem.height, 0.688 * 80, 2);
  EXPECT_NEAR(stem.centre().x, 20.3 * 8, 1.5);
  // The outermost columns may be blended edges, so just those between them must be pure white.
  for (int x = stem.x + 1; x < stem.right() - 1; ++x) EXPECT_EQ(pixel(x, stem.centre().y), white);
}

TEST_F(LabelTest, ABrokenFaceGivesWayToTheSystems) {
  write("LiberationSans-Regular.ttf", "This is no font.");
  EXPECT_NEAR(floor_->add<TrueTypeLabel>({}, "H", "arial", 100).size().width, 72.2, 1);
  EXPECT_THAT(reported(), ElementsAre("LiberationSans-Regular.ttf"));
}

}  // namespace
