/*
 * Draws through the renderer onto a canvas and checks the pixels, and often the number of draw
 * calls too. Positions count from the bottom left of the canvas, while source rectangles count
 * from the top left of the picture. Colours are premultiplied by alpha throughout. Several tests
 * guard the batching: pictures sharing a texture and blending should join into one call, but never
 * where that would change what covers what. The rest deal with clipping, sampling, preloading and
 * a lost graphics context.
 */
#include <future>

#include "support/CanvasFixture.h"

using namespace engine;

namespace {

constexpr Tint untinted{255, 255, 255, 255};

// The first two pairs are the images of the x and y axes, and the last is where the origin goes.
constexpr Transform placed(Point at, Scale scale = 1) { return {{scale.x, 0}, {0, scale.y}, at}; }

class RendererTest : public CanvasFixture {
 protected:
  RendererTest() {
    writeQuarters("quarters.png", 20);
    writeQuarters("other.png", 20);
  }

  void draw(std::string_view file, const Transform& place, Tint tint = untinted, Blend blend = {}) {
    const TextureRef texture = pictures().texture(file);
    renderer_.drawPicture(texture, {0, 0, texture->size().width, texture->size().height}, place,
                          tint, blend);
  }

  void fill(Color color) {
    // The square reaches from -500 to 500 both ways, enough to cover the canvas.
    renderer_.drawPlain({1000, 1000}, placed({-500, -500}), tintOf(color, 255));
  }
};

TEST_F(RendererTest, DrawsPicturesUprightAndMirrored) {
  render([&] {
    draw("quarters.png", placed({10, 30}));
    // Mirrored about x = 70, this one covers 50 to 70 and has its green right half on the left.
    draw("quarters.png", placed({70, 30}, {-1, 1}));
  });
  EXPECT_EQ(inkBox(), (Rect{10, 30, 60, 20}));
  EXPECT_EQ(pixel(10, 49), red);
  EXPECT_EQ(pixel(29, 49), green);
  EXPECT_EQ(pixel(10, 30), blue);
  EXPECT_EQ(pixel(50, 49), green);
}

TEST_F(RendererTest, CountsSourceRectanglesFromTheTopLeft) {
  render([&] {
    // Magnified four times, 5.25 by 6 becomes 21 by 24. The source lies wholly within the green
    // quarter, so a rectangle counted from the bottom would show another colour.
    renderer_.drawPicture(pictures().texture("quarters.png"), {12.5f, 2, 5.25f, 6}, placed({}, 4),
                          untinted);
  });
  EXPECT_EQ(inkBox(), (Rect{0, 0, 21, 24}));
  EXPECT_EQ(pixel(0, 0), green);
  EXPECT_EQ(pixel(20, 23), green);
}

// Glass is red 128 once premultiplied and lets 127/255 of the blue through. Under bySourceAlpha
// its red is multiplied by alpha again, 128 × 128 / 255 = 64, and the blue stays whole. A tint
// with colour but no alpha adds light and hides nothing.
TEST_F(RendererTest, BlendsPremultipliedColours) {
  Image(4, 4, {255, 0, 0, 128}).savePng(path("glass.png"));
  Image(4, 4, red).savePng(path("solid.png"));
  constexpr Blend bySourceAlpha{Blend::Factor::sourceAlpha, Blend::Factor::one};
  const struct {
    const char* file;
    Tint tint;
    Blend blend;
    Pixel overBlue;
  } cases[] = {
      {"solid.png", untinted, {}, red},
      {"glass.png", untinted, {}, {128, 0, 127}},
      {"solid.png", tintOf(colors::white, 51), {}, {51, 0, 204}},
      {"solid.png", tintOf({100, 255, 255}, 255), {}, {100, 0, 0}},
      {"solid.png", untinted, additiveBlend, {255, 0, 255}},
      {"solid.png", {255, 0, 0, 0}, {}, {255, 0, 255}},
      {"glass.png", untinted, bySourceAlpha, {64, 0, 255}},
  };
  for (const auto& c : cases) {
    render([&] {
      fill(Color{0, 0, 255});
      draw(c.file, {}, c.tint, c.blend);
    });
    EXPECT_THAT(pixel(2, 2), IsAbout(c.overBlue)) << "case " << &c - cases;
  }
}

TEST_F(RendererTest, JoinsNeighboursOfOneTextureAndBlending) {
  const int drawCalls = render([&] {
    // These have 80000 corners in all, and even that many must not split the batch.
    for (int i = 0; i < 20000; ++i) draw("quarters.png", placed({0, 0}, 0.1f));
    // A different tint still joins the batch; the blending and the texture of the next two each
    // start a new one.
    draw("quarters.png", placed({20, 0}), tintOf(colors::white, 51));
    draw("quarters.png", placed({40, 0}), untinted, additiveBlend);
    draw("other.png", placed({60, 0}));
  });
  EXPECT_EQ(drawCalls, 3);
  EXPECT_THAT(pixel(25, 15), IsAbout(Pixel{51, 0, 0}));
}

// At 80 the last picture fills 80 to 100 and merely touches its neighbours, so it can join the
// first batch and three calls suffice. At 70 it overlaps the white one at 60 to 80 and must be
// drawn after it, which costs a fourth call.
TEST_F(RendererTest, JoinsAcrossOtherTexturesOnlyWhereNothingWouldBeCovered) {
  Image(20, 20, white).savePng(path("white.png"));
  const auto callsWithLastAt = [&](float x) {
    return render([&] {
      draw("quarters.png", placed({0, 0}));
      draw("white.png", placed({20, 0}));
      draw("other.png", placed({100, 0}));
      draw("white.png", placed({60, 0}));
      draw("quarters.png", placed({x, 0}));
    });
  };
  EXPECT_EQ(callsWithLastAt(80), 3);
  EXPECT_EQ(pixel(85, 15), red);
  EXPECT_EQ(callsWithLastAt(70), 4);
  EXPECT_EQ(pixel(75, 15), red);
}

TEST_F(RendererTest, PreloadsWithoutEverWaitingForAPicture) {
  std::promise<void> mayFinish;
  const auto slow =
      std::make_shared<Texture>("slow.png", Size{4, 4}, [wait = mayFinish.get_future().share()] {
        wait.wait();
        return Image(4, 4, green);
      });
  for (int frame = 0; frame < 3; ++frame) {
    // If preloading waited for the picture, this loop would never end, as the promise is kept only
    // after it.
    render([&] { draw("quarters.png", {}); });
    renderer_.preload(slow);
  }
  // Must come before the picture is drawn, since its pixels cannot be had until the promise is
  // kept.
  mayFinish.set_value();
  render([&] { renderer_.drawPicture(slow, {0, 0, 4, 4}, {}, untinted); });
  EXPECT_EQ(pixel(2, 2), green);
}

TEST_F(RendererTest, WhatCannotBeSeenBreaksNoBatch) {
  Image(4, 4).savePng(path("clear.png"));
  const int drawCalls = render([&] {
    draw("quarters.png", {});
    // In turn: beyond the right edge, just below the bottom, shrunk to nothing, and two places
    // that are not finite numbers.
    for (const Transform& place : {placed({200, 0}), placed({0, -20}), placed({5, 5}, 0),
                                   placed({NAN, 0}), placed({}, INFINITY)}) {
      draw("other.png", place);
    }
    draw("other.png", {}, tintOf(colors::white, 0));
    draw("clear.png", {});
    renderer_.drawPicture(pictures().texture("other.png"), {0, 0, 0, 20}, placed({5, 5}), untinted);
    draw("quarters.png", {});
  });
  EXPECT_EQ(drawCalls, 1);
}

TEST_F(RendererTest, ClipsToTheDesignAreaAndToNestedBoxes) {
  viewport_.setDesignSize({50, 50});
  render([&] { fill(colors::red); });
  // The 50 by 50 design is doubled to fill the height and centred, leaving 50 pixels on either
  // side.
  EXPECT_EQ(inkBox(), (Rect{50, 0, 100, 100}));

  render([&] {
    renderer_.pushClip({-10, 10, 30, 20});
    // Nested boxes intersect: x 10 to 20 and y 10 to 15 remain, which is 70 to 90 and 20 to 30 on
    // the canvas.
    renderer_.pushClip({10, 0, 40, 15});
    fill(colors::red);
    renderer_.popClip();
    // Drawn under the outer box alone, this shows at x 0 to 10 and y 20 to 30, so popping has
    // restored that box.
    draw("quarters.png", placed({-10, 20}));
    renderer_.popClip();
  });
  EXPECT_EQ(inkBox(), (Rect{50, 20, 40, 40}));
  EXPECT_EQ(pixel(70, 29), red);
  EXPECT_EQ(pixel(70, 30), black);
  EXPECT_EQ(pixel(69, 29), black);
}

TEST_F(RendererTest, MagnifiesSmoothlyUnlessAskedForTheNearestTexel) {
  writeQuarters("tiny.png", 2);
  const auto magnified = [&] { draw("tiny.png", placed({}, 50)); };
  render(magnified);
  // The texel centres fall at 25 and 75. The middle of pixel 49 is 49.5, which is 0.49 of the way
  // to green: red 130, green 125.
  EXPECT_THAT(pixel(49, 99), IsAbout(Pixel{130, 125, 0}));
  EXPECT_EQ(pixel(0, 99), red);

  pictures().texture("tiny.png")->useNearestSampling();
  render(magnified);
  EXPECT_EQ(pixel(49, 99), red);
  EXPECT_EQ(pixel(50, 99), green);
}

TEST_F(RendererTest, AveragesWhatIsShrunkTwentyTimes) {
  Image stripes(801, 403, black);
  for (int y = 0; y < stripes.height(); ++y) {
    for (int x = 0; x < stripes.width(); x += 4) stripes.at(x, y) = white;
  }
  stripes.savePng(path("stripes.png"));
  render([&] { draw("stripes.png", placed({}, 0.05f)); });
  // One column in four is white, so the true average is 255 / 4, about 64. Sampling just a few
  // texels would give stripes instead.
  for (int x = 1; x < 39; ++x) EXPECT_NEAR(pixel(x, 10).red, 64, 20) << x;
}

// Five points make three triangles. In the last, the strip has narrowed to under 4 either side of
// its middle at pixel 55, so (55, 20) is inside and (55, 28) outside.
TEST_F(RendererTest, DrawsEveryTriangleOfAStrip) {
  const StripPoint ribbon[] = {{{0, 0}, {0, 1}},
                               {{0, 20}, {0, 0}},
                               {{20, 0}, {0.5f, 1}},
                               {{20, 20}, {0.5f, 0}},
                               {{60, 10}, {1, 0}}};
  const TextureRef texture = pictures().texture("quarters.png");
  EXPECT_EQ(render([&] { renderer_.drawStrip(texture, ribbon, placed({10, 10}), untinted); }), 1);
  EXPECT_EQ(pixel(12, 12), blue);
  EXPECT_EQ(pixel(22, 28), red);
  EXPECT_EQ(pixel(55, 20), green);
  EXPECT_EQ(pixel(55, 28), black);
}

TEST_F(RendererTest, DrawsTheSameInANewContext) {
  const auto picture = [&] { draw("quarters.png", {}); };
  render(picture);
  context_.reset();
  // Textures and buffers went with the old context, so the renderer must forget them and upload
  // again.
  renderer_.contextLost();
  render(picture);
  EXPECT_EQ(pixel(5, 15), red);
}

}  // namespace
