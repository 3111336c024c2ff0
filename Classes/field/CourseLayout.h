#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "field/Outline.h"
#include "field/PlayWorld.h"

/// The stretch of air in which a struck ball makes an object solid, in design units.
struct ApproachWindow {
  float from;
  float to;
  float ceiling;

  /// For a ball in the play layer. The bounds count as inside.
  bool contains(engine::Point ball) const;
};

/// One thing that stands along the field.
struct CourseObject {
  BodyRole role;
  OutlineKind outline;
  std::string_view picture;
  bool fromSheet;    ///< The picture is a frame of a loaded sheet, not a file.
  float scale;       ///< On top of the "-hd" scale.
  engine::Point at;  ///< The lower left corner, in design units.
  /// Objects that share a tag react only once between them in a flight.
  std::optional<int> tag;
  ApproachWindow window;
};

/// Objects in drawing order.
using CourseLayout = std::vector<CourseObject>;

/// The tags of a course's pictures. Cars and buildings are numbered on from the first.
struct CourseTags {
  int stadium;
  int firstCar;
  int firstBuilding;
};

/// The stadium, then the town's 19 buildings, then its 33 cars, as they stand in the leagues.
/// Other modes move them about.
CourseLayout townLayout(const CourseTags& tags);
