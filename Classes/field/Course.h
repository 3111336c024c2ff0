#pragma once

#include <vector>

#include "field/CourseLayout.h"

/// The stadium and the town beyond it. Their pictures stay for the whole scene, but an object is
/// solid only from the moment a struck ball comes near it until the next field reset, which keeps
/// the physics world small. The two home-run sensors come with the stadium.
class Course {
 public:
  /// `scrollerStopFlag` is raised once the ball is among the cars and buildings.
  Course(engine::Node& layer, PlayWorld& world, CourseLayout layout, bool& scrollerStopFlag);

  /// Places the pictures.
  void creatObject();
  /// Builds the outlines of the objects that a struck ball has come near.
  void approach(engine::Point ball);
  /// The field reset has swept the outlines away: they will be built anew.
  void reset();

  /// The object that a car's or a building's body stands for.
  const CourseObject& object(BodyId body) const { return layout_[body.index]; }

 private:
  void buildOutline(int index);
  void buildHomeRunSensors();

  engine::Node& layer_;
  PlayWorld& world_;
  CourseLayout layout_;
  bool& scrollerStopFlag_;
  /// The objects that have no outline yet, in the order in which they get one.
  std::vector<int> waiting_;
};
