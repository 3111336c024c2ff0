/*
 * Dresses the bunt field. The constructor sets up the fixed props, light strings, animals and
 * birds once, from the back row to the front, and then leaves a callback with the ground pager,
 * which plants trees on later pages as they come. Trees are handed over to the pager as its
 * pieces, while the fixed props simply stay in the layer.
 */
#include "added/BuntScenery.h"

#include "field/GroundPager.h"
#include "shell/Design.h"

using namespace engine;
using namespace props;

namespace {

constexpr float groundY = 10;
constexpr std::string_view largeTree = "OBJ_buntL-hd.png";
constexpr std::string_view roundTree = "OBJ_buntR-hd.png";
constexpr std::string_view smallTree = "OBJ_buntS-hd.png";

constexpr Prop backRow[] = {
    {"OBJ_buntAdBloon_1-hd.png", {{1280, 160}, anchors::bottom}},
    {"OBJ_buntAdBloon_2-hd.png", {{1410, 120}, anchors::bottom}},
    {"OBJ_buntTant-hd.png", {{0, groundY}, anchors::bottom}},
    {roundTree, {{1100, groundY}}},
    {smallTree, {{240, groundY}}},
    {largeTree, {{290, groundY}}},
    {smallTree, {{1200, groundY}}},
    {roundTree, {{1280, groundY}}},
};

constexpr Prop barrel{"OBJ_buntTong-hd.png", {.at = {360, groundY}, .stretched = true}};
constexpr Prop prizeTable{"OBJ_buntTropy-hd.png", {{1150, 20}}};
constexpr Prop board{"OBJ_buntBoard-hd.png", {{940, 30}, anchors::centre}};

struct Animal {
  FrameLoop loop;
  Stand stand;
};
constexpr Animal rabbitB{{"rabbitB", 5, 0.25f}, {{1100, 20}}};
constexpr Animal tropy{{"tropy", 4, 0.25f}, {{1200, 52}}};
constexpr Animal horse{{"horse", 4, 0.25f}, {{1250, 20}}};
constexpr Animal rabbitW{{"rabbitW", 5, 0.25f}, {{1300, 20}}};

constexpr StandingBirds::Perches perches{{
    {&yellowBird, {{592, 145}, anchors::bottom}},
    {&blueBird, {{375, 52}, anchors::bottom}},
    {&blueBird, {{418, 140}, anchors::bottom}},
}};

struct LightString {
  float x;
  int firstBulbTag;
};
// Eight bulbs follow each first tag, so the strings take 125 to 132 and 117 to 124. The ranges
// touch: a ninth bulb would make tags collide.
constexpr LightString lightStrings[] = {{-200, 125}, {400, 117}};
/// Across from the string's first pole, and up from the bottom of the screen.
constexpr Point bulbPlaces[] = {{45, 103}, {84, 98},  {124, 99}, {163, 103},
                                {227, 93}, {267, 90}, {309, 90}, {347, 95}};
constexpr std::uint8_t bulbOpacity = 190;
// Seen for just a moment, as the first tint replaces them within 0.01 seconds.
constexpr Color unlitBulbColors[] = {colors::yellow, colors::red};
constexpr Color bulbColors[] = {{251, 58, 135}, {233, 219, 41}};
constexpr float bulbChangeSeconds = 0.01f;
constexpr float bulbHoldSeconds = 0.7f;

struct SideTree {
  std::string_view frame;
  int spread;
  int firstTag;
};
// The round tree is listed twice, with tags of its own each time, so a page gets one large tree
// and two round ones. The bases are 100 apart, which keeps the tags distinct up to page 99.
constexpr SideTree sideTrees[] = {
    {largeTree, 150, 200}, {roundTree, 300, 300}, {roundTree, 300, 400}};
constexpr int firstWoodedPage = 3;

Action treeLightAnimation(Color first, Color second) {
  // Nearly instant tints with long holds make the bulb switch and not fade. One round takes 2 *
  // (0.01 + 0.7) = 1.42 seconds.
  return act::forever(
      act::sequence({act::tintTo(bulbChangeSeconds, first), act::delay(bulbHoldSeconds),
                     act::tintTo(bulbChangeSeconds, second), act::delay(bulbHoldSeconds)}));
}

void addLights(Node& layer, const LightString& string) {
  add(layer, {"OBJ_buntLightL-hd.png", {.at = {string.x, groundY}, .stretched = true}});
  for (int index = 0; const Point place : bulbPlaces) {
    Sprite& bulb = add(layer, {"OBJ_buntWhite-hd.png",
                               {.at = place + Point{string.x, 0},
                                .anchor = anchors::centre,
                                .tag = string.firstBulbTag + index}});
    // The index moves on here, after the tag has used it. Even and odd bulbs get the two colours
    // in opposite order, so neighbours always differ and swap together.
    const int side = index++ % 2;
    bulb.setOpacity(bulbOpacity);
    bulb.setColor(unlitBulbColors[side]);
    bulb.run(treeLightAnimation(bulbColors[side], bulbColors[1 - side]));
  }
}

void addFrontRow(Node& layer) {
  add(layer, barrel);
  addMoving(layer, rabbitB.loop, rabbitB.stand);
  add(layer, prizeTable);
  for (const auto& [loop, stand] : {tropy, horse, rabbitW}) addMoving(layer, loop, stand);
  add(layer, board);
}

void plantPage(Node& layer, int page, GroundPager::Pieces& pieces) {
  // Pages 0 to 2 get no trees from here.
  if (page < firstWoodedPage) return;
  for (const SideTree& tree : sideTrees) {
    // The lot shifts a tree to the right from the page's left edge: on page 3 the large tree
    // stands up to 150 units beyond three screen widths.
    const Point at{page * design::screenWidth + lot(tree.spread), groundY};
    pieces.emplace_back(add(layer, {tree.frame, {.at = at, .tag = tree.firstTag + page}}));
  }
}

}  // namespace

BuntScenery::BuntScenery(const Ballpark& park) {
  Node& layer = park.layer;
  // The setting belongs to the texture and not to the frame, so it holds for everything drawn from
  // the same texture.
  pictures().frame(largeTree).texture->useNearestSampling();
  for (const Prop& prop : backRow) add(layer, prop);
  for (const LightString& string : lightStrings) addLights(layer, string);
  addFrontRow(layer);
  // The birds are built in place because their timer keeps a pointer to them.
  birds_.emplace(layer, perches);
  // The callback outlives this constructor, so it captures the layer itself and nothing of the
  // Ballpark. The layer has to last as long as the pager may call it.
  park.ground.decorateWith(
      [&layer](int page, GroundPager::Pieces& pieces) { plantPage(layer, page, pieces); });
}
