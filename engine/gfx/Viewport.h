#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

/// Fits the design area into the host's frame: whole, undistorted, centred between black bars.
class Viewport : public Service<Viewport> {
 public:
  /// Until a design size is set, one design unit is one pixel.
  explicit Viewport(Size frame) : frame_(frame), design_(frame) {}

  Size frameSize() const { return frame_; }
  void setFrameSize(Size pixels) { frame_ = pixels; }
  Size designSize() const { return design_; }
  void setDesignSize(Size units) { design_ = units; }

  float pixelsPerUnit() const {
    return std::min(frame_.width / design_.width, frame_.height / design_.height);
  }

  /// Where the design area lies in the frame, in pixels.
  Rect designArea() const {
    const Size shown{design_.width * pixelsPerUnit(), design_.height * pixelsPerUnit()};
    return {(frame_.width - shown.width) / 2, (frame_.height - shown.height) / 2, shown.width,
            shown.height};
  }

  /// The design point under a pixel, which is counted from the frame's top left.
  Point toDesign(Point pixel) const {
    const Rect area = designArea();
    return Point{pixel.x - area.x, area.top() - pixel.y} * (1 / pixelsPerUnit());
  }

 private:
  Size frame_;
  Size design_;
};

inline Viewport& viewport() { return Viewport::current(); }

/// The size of the design area, in which every layer lays itself out.
inline Size windowSize() { return viewport().designSize(); }

}  // namespace engine
