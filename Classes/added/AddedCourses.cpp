/*
 * Builds the courses of the distance modes by rearranging one shared town. The town layout is
 * fetched with fixed tags, its objects are moved to the left edges listed for the mode, and the
 * windows in which they are solid are worked out again from the new edges. Edges and objects are
 * matched by index alone, so the tables and the town's own order have to change together.
 */
#include "added/AddedCourses.h"

#include <array>

using namespace engine;

namespace {

/// The left edges of the town's 19 buildings and then of its 33 cars, in the town's own order.
using MapObjectPositions = std::array<float, 52>;

// clang-format off
constexpr MapObjectPositions fasterPositions{
    12500, 12856, 13212, 15288, 15644, 16000, 8940,  10872, 10516, 5522,  5872,
    6222,  13568, 7872,  8228,  8584,  17872, 18228, 20000,

    4500,  4749,  5061,  5197,  5341,  6597,  6802,  7000,  7272,  7457,  7706,
    9227,  9429,  9741,  9926,  10100, 11425, 11743, 12050, 12268, 13993, 14211,
    14531, 14725, 15100, 16574, 16774, 17100, 17412, 18686, 18893, 19150, 19526,
};

constexpr MapObjectPositions giantPositions{
    5522,  5872,  6222,  7872,  8228,  8584,  8940,  10872, 10516, 6572,  6922,
    7272,  7622,  9290,  9640,  9990,  17872, 18228, 20000,

    4500,  4749,  5061,  5197,  5341,  12500, 12800, 13100, 13400, 13700, 14000,
    15288, 15608, 15928, 16248, 16568, 11425, 11743, 12050, 12268, 13993, 14211,
    14531, 14725, 15100, 20600, 20900, 17100, 17412, 18686, 18893, 19150, 19526,
};

constexpr MapObjectPositions cutterPositions{
    16350, 16700, 17050, 18578, 18928, 19278, 19628, 10872, 10516, 20350, 20850,
    21200, 21650, 15288, 15644, 16000, 17872, 18228, 20000,

    4500,  4749,  5061,  5197,  5341,  6597,  6802,  7000,  7272,  7457,  7706,
    9227,  9429,  9741,  9926,  10100, 11425, 11825, 12225, 12625, 13025, 13425,
    13825, 14225, 14625, 5641,  5941,  6241,  21950, 7956,  8206,  8456,  8756,
};
// clang-format on

constexpr CourseTags tags{.stadium = 52, .firstCar = 53, .firstBuilding = 88};

constexpr Point statueCorner{700, 10};
constexpr float statueScale = 2;
constexpr float statueLead = 200;

/// Here an object of the town turns solid as far ahead of its left edge as behind it.
void standAt(CourseObject& object, float x) {
  const Outline& outline = outlineOf(object.outline);
  object.at.x = x;
  // With a reach of 300, an object at 5000 gets a window from 4700 to 5300.
  object.window = {x - outline.reach, x + outline.reach, outline.ceiling};
}

// Skips the first object of the layout, which does not belong to the town and keeps its place.
std::span<CourseObject> townOf(CourseLayout& layout) { return std::span(layout).subspan(1); }

CourseLayout rearrangedTown(const MapObjectPositions& positions) {
  CourseLayout layout = townLayout(tags);
  // The iterator runs along unchecked, so the town may not have more than 52 objects. An edge left
  // out of a table would be 0 and put its object at the very start.
  for (auto x = positions.begin(); CourseObject & object : townOf(layout)) standAt(object, *x++);
  return layout;
}

// Its window does not follow standAt: it opens a fixed 200 units ahead, at 700 - 200 = 500, and
// closes one reach behind the corner.
CourseObject statue() {
  const Outline& outline = outlineOf(OutlineKind::creatRandy);
  return {.role = BodyRole::obstacle,
          .outline = OutlineKind::creatRandy,
          .picture = "OBJ_giantGiant-hd.png",
          .fromSheet = true,
          .scale = statueScale,
          .at = statueCorner,
          .window = {statueCorner.x - statueLead, statueCorner.x + outline.reach, outline.ceiling}};
}

}  // namespace

CourseLayout totalCourse() {
  CourseLayout layout = townLayout(tags);
  // Each object stays where it is; the call is made for the window, which becomes as long ahead as
  // behind.
  for (CourseObject& object : townOf(layout)) standAt(object, object.at.x);
  return layout;
}

CourseLayout fasterCourse() { return rearrangedTown(fasterPositions); }

CourseLayout giantCourse() {
  CourseLayout layout = rearrangedTown(giantPositions);
  // This comes after the rearranging, because townOf skips just one object: with the statue
  // already in front, every edge would go to the object before the right one.
  layout.insert(layout.begin(), statue());
  return layout;
}

CourseLayout cutterCourse() { return rearrangedTown(cutterPositions); }
