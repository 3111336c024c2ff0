/*
 * Checks what scene nodes draw, by the extent of the ink and by single pixels. Squares of plain
 * colour show the drawing order and how a parent's zoom and anchor act on its children. A sprite
 * and particle systems then show what stays fixed when a texture is swapped or an emitter moves.
 */
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "ui/WidgetFixture.h"

using namespace engine;

namespace {

class SceneDrawing : public WidgetFixture {
 protected:
  SceneDrawing() { Image(4, 4, white).savePng(path("dot.png")); }

  ColorLayer& addSquare(Node& parent, Point at, int z, Color color) {
    return parent.add<ColorLayer>({.at = at, .z = z}, color, 255, Size{20, 20});
  }
};

TEST_F(SceneDrawing, GoesByZThenByAgeAndANegativeZIsBehindTheParent) {
  Node& parent = addSquare(*floor_, {20, 0}, 0, colors::white);
  addSquare(parent, {-10, 0}, -1, colors::red);
  // Added before the other two squares in front, so it is z 2 and not age that puts it over the
  // green one.
  addSquare(parent, {30, 0}, 2, Color{0, 0, 255});
  addSquare(parent, {10, 0}, 1, colors::red);
  addSquare(parent, {20, 0}, 1, Color{0, 255, 0});
  draw();
  const std::vector row{pixel(15, 5), pixel(25, 5), pixel(35, 5), pixel(45, 5), pixel(55, 5)};
  // The red square behind shows at 15 and is hidden by its parent at 25. At 45 green covers the
  // red square of equal z because it was added later.
  EXPECT_THAT(row, testing::ElementsAre(red, white, red, green, blue));
}

TEST_F(SceneDrawing, ALayerZoomsAboutItsAnchorAndKeepsItsOpacityToItself) {
  auto& layer = floor_->add<ColorLayer>({.scale = 0.5f}, Color{0, 0, 255}, 0);
  addSquare(layer, {40, 40}, 0, colors::red);
  draw();
  // Zooming about the centre (240, 160) takes 40 to 240 - 100 = 140 across and to 160 - 60 = 100
  // up.
  EXPECT_EQ(inkBox(), (Rect{140, 100, 10, 10}));

  layer.setAnchor(anchors::bottomLeft);
  draw();
  EXPECT_EQ(inkBox(), (Rect{20, 20, 10, 10}));
  EXPECT_EQ(pixel(25, 25), red);
}

TEST_F(SceneDrawing, ASwappedTextureKeepsRectangleAndScale) {
  writeQuarters("quarters.png", 8);
  auto& sprite = floor_->add<Sprite>({.at = {50, 50}, .scale = 5}, "dot.png");
  sprite.setTexture("quarters.png");
  // The new texture is in use by the sprite and must survive this.
  pictures().dropUnusedTextures();
  draw();
  EXPECT_EQ(inkBox(), (Rect{40, 40, 20, 20}));
  // The 4 by 4 rectangle covers just the red quarter of the 8 by 8 picture; the whole picture
  // would put another colour here.
  EXPECT_EQ(pixel(54, 46), red);
}

TEST_F(SceneDrawing, ParticlesStayBehindTheirEmitterButFollowItsParent) {
  Node& field = floor_->add<Node>({});
  Node& emitter =
      field.add<ParticleSystem>({.at = {40, 40}}, ParticleSettings{.texture = "dot.png",
                                                                   .capacity = 2,
                                                                   .emissionRate = 90,
                                                                   .duration = 1,
                                                                   .life = {5},
                                                                   .startSize = {20},
                                                                   .endSize = {20},
                                                                   .startColor = {{0, 1, 0, 1}},
                                                                   .endColor = {{0, 1, 0, 1}}});
  // At 1.5 particles a frame, the first frame releases one at x 40 and the second fills the
  // capacity of two at x 140.
  frames(1);
  emitter.setPosition({140, 40});
  frames(1);
  emitter.setPosition({300, 200});
  draw();
  EXPECT_EQ(inkBox(), (Rect{30, 30, 120, 20}));
  EXPECT_THAT(pixel(40, 40), IsAbout(green));
  EXPECT_EQ(pixel(90, 40), black);

  field.setPosition({100, 100});
  field.setScale(0.5f);
  draw();
  // The centres 40 and 140 go to 120 and 170 and the particles shrink to 10, so the ink runs from
  // 115 to 175.
  EXPECT_EQ(inkBox(), (Rect{115, 115, 60, 10}));
}

TEST_F(SceneDrawing, AMissingParticleFileShowsAsAPlaceholder) {
  floor_->add<ParticleSystem>({.at = {100, 100}}, "none.plist");
  frames(10);
  draw();
  EXPECT_EQ(inkBox().centre(), (Point{100, 100}));
}

}  // namespace
