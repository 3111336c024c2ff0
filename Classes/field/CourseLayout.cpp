/*
 * Builds the table of objects that make up the course, from the stadium to the last car.
 * townLayout turns compact rows into full entries, adding what a sort has in common: its height,
 * scale, role and first tag. Places and windows stay in design units, and ApproachWindow converts
 * its limits when it is asked about a ball. An object's window comes from its outline's reach and
 * ceiling, apart from two buildings with limits of their own.
 */
#include "field/CourseLayout.h"

#include "shell/Design.h"

using namespace engine;

namespace {

using enum OutlineKind;

struct Lot {
  std::string_view picture;
  OutlineKind outline;
  float x;
  int number;  ///< Counted from the first tag of its sort.
};

// The numbers go by outline, not by place: the three creatBd1 buildings have 0, 1 and 2 though
// they stand far apart. Rows can change places without changing a tag, but their order does set
// the index in the layout.
constexpr Lot buildings[] = {
    {"bg1b1.png", creatBd1, 5522, 0},   {"bg1b2.png", creatBd2, 5872, 3},
    {"bg1b3.png", creatBd3, 6222, 6},   {"bg1b1.png", creatBd1, 7872, 1},
    {"bg1b4.png", creatBd4, 8228, 8},   {"bg1b6.png", creatBd6, 8584, 15},
    {"bg1b5.png", creatBd5, 8940, 12},  {"bg1b4.png", creatBd4, 10872, 9},
    {"bg1b3.png", creatBd3, 10516, 7},  {"bg1b7.png", creatBd7, 12500, 17},
    {"bg1b2.png", creatBd2, 12856, 4},  {"bg1b6.png", creatBd6, 13212, 16},
    {"bg1b5.png", creatBd5, 13568, 13}, {"bg1b1.png", creatBd1, 15288, 2},
    {"bg1b2.png", creatBd2, 15644, 5},  {"bg1b4.png", creatBd4, 16000, 10},
    {"bg1b5.png", creatBd5, 17872, 14}, {"bg1b4.png", creatBd4, 18228, 11},
    {"bg1b7.png", creatBd7, 20000, 18},
};

constexpr Lot cars[] = {
    {"ca22-2-hd.png", creatCa22, 4500, 31},  {"ca16-1-hd.png", creatCa16, 4749, 19},
    {"ca18-hd.png", creatCa18, 5061, 23},    {"ca21-hd.png", creatCa21, 5197, 29},
    {"ca20-1-hd.png", creatCa20, 5341, 25},  {"ca17-hd.png", creatCa17, 6597, 22},
    {"ca11-hd.png", creatCa11, 6802, 13},    {"ca19-hd.png", creatCa19, 7000, 24},
    {"ca20-3-hd.png", creatCa20, 7272, 26},  {"ca22-1-hd.png", creatCa22, 7457, 32},
    {"ca15-hd.png", creatCa15, 7706, 17},    {"ca13-hd.png", creatCa13, 9227, 15},
    {"ca16-1-hd.png", creatCa16, 9429, 20},  {"ca20-2-hd.png", creatCa20, 9741, 27},
    {"ca21-hd.png", creatCa21, 9926, 30},    {"ca7-1-hd.png", creatCa7, 10100, 8},
    {"ca5-hd.png", creatCa5, 11425, 6},      {"ca12-hd.png", creatCa12, 11743, 14},
    {"ca10-hd.png", creatCa10, 12050, 11},   {"ca1-3-hd.png", creatCa1, 12268, 0},
    {"ca10-hd.png", creatCa10, 13993, 12},   {"ca7-2-hd.png", creatCa7, 14211, 9},
    {"ca14-hd.png", creatCa14, 14531, 16},   {"ca9-hd.png", creatCa9, 14725, 10},
    {"ca20-1-hd.png", creatCa20, 15100, 28}, {"ca15-hd.png", creatCa15, 16574, 18},
    {"ca2-hd.png", creatCa2, 16774, 4},      {"ca16-1-hd.png", creatCa16, 17100, 21},
    {"ca6-hd.png", creatCa6, 17412, 7},      {"ca1-2-hd.png", creatCa1, 18686, 1},
    {"ca1-1-hd.png", creatCa1, 18893, 2},    {"ca2-hd.png", creatCa2, 19150, 5},
    {"ca1-3-hd.png", creatCa1, 19526, 3},
};

constexpr Point stadiumCorner{3800, 10};
constexpr float stadiumScale = 4;
// Opens the stadium's window at 3800 - 300 = 3500.
constexpr float stadiumLead = 300;
constexpr float buildingY = 10;
constexpr float buildingScale = 2;
constexpr float carY = 15;

/// How far ahead of its left edge an object of the town turns solid.
constexpr float usualLead = 200;

/// Two buildings have a stretch of their own.
struct OwnStretch {
  float x, from, to;
};
// Tied to the buildings by x alone, so moving one of them there means changing it here too. By the
// usual rule the building at 16000 would turn solid from 15800 on; here it does so from 14000.
constexpr OwnStretch ownStretches[] = {{5522, 5200, 5850}, {16000, 14000, 16356}};

ApproachWindow windowOf(const Lot& lot) {
  const Outline& outline = outlineOf(lot.outline);
  for (const OwnStretch& own : ownStretches) {
    // Exact comparison works because both sides are whole numbers that a float holds without
    // rounding.
    if (own.x == lot.x) return {own.from, own.to, outline.ceiling};
  }
  // The building at 5872, for example, turns solid from 5672 on, and its window ends at 5872 plus
  // the outline's reach.
  return {lot.x - usualLead, lot.x + outline.reach, outline.ceiling};
}

CourseObject stadium(int tag) {
  const Outline& outline = outlineOf(creatStadium);
  // The stadium's ceiling follows the window's width, so it is the same on every screen.
  const float ceiling = outline.ceiling * design::width() / design::height();
  // The obstacle role sets the stadium apart from the town: Course does not raise its scroller
  // flag for it.
  return {.role = BodyRole::obstacle,
          .outline = creatStadium,
          .picture = "stadium-0.png",
          .fromSheet = false,
          .scale = stadiumScale,
          .at = stadiumCorner,
          .tag = tag,
          .window = {stadiumCorner.x - stadiumLead, stadiumCorner.x + outline.reach, ceiling}};
}

CourseObject townObject(BodyRole role, const Lot& lot, int firstTag) {
  // The role settles the rest: a car comes from the sprite sheet at scale 1 and height 15, a
  // building from a picture of its own at scale 2 and height 10.
  const bool car = role == BodyRole::car;
  return {.role = role,
          .outline = lot.outline,
          .picture = lot.picture,
          .fromSheet = car,
          .scale = car ? 1 : buildingScale,
          .at = {lot.x, car ? carY : buildingY},
          .tag = firstTag + lot.number,
          .window = windowOf(lot)};
}

}  // namespace

bool ApproachWindow::contains(Point ball) const {
  // Both ends count as inside. There is no lower limit on height, so a ball rolling on the ground
  // is near too, while one above the ceiling passes over without making the object solid.
  return ball.x >= design::x(from) && ball.x <= design::x(to) && ball.y <= design::y(ceiling);
}

// The stadium gets index 0, the buildings follow and the cars come last. Bodies refer to entries
// by these indices, so the layout must keep its order while it is in use.
CourseLayout townLayout(const CourseTags& tags) {
  CourseLayout layout{stadium(tags.stadium)};
  for (const Lot& lot : buildings) {
    layout.push_back(townObject(BodyRole::building, lot, tags.firstBuilding));
  }
  for (const Lot& lot : cars) layout.push_back(townObject(BodyRole::car, lot, tags.firstCar));
  return layout;
}
