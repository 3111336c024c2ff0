#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

/// A position or an offset. The origin is bottom left and y grows upwards.
struct Point {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
  friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

inline float length(Point offset) { return std::sqrt(offset.x * offset.x + offset.y * offset.y); }
inline float distance(Point a, Point b) { return length(a - b); }

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

/// A factor for each axis. A single number stands for both.
struct Scale {
  float x;
  float y;

  constexpr Scale(float both = 1) : x(both), y(both) {}
  constexpr Scale(float across, float up) : x(across), y(up) {}
  friend constexpr bool operator==(Scale, Scale) = default;
};

/// An upright rectangle. On screen (x, y) is its lower left corner; in a picture, its top left.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }

  /// The edges count as inside.
  constexpr bool contains(Point p) const {
    return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Carries points from one space into another, given where its axes and its origin end up.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  constexpr Point turn(Point offset) const { return xAxis * offset.x + yAxis * offset.y; }
  constexpr Point apply(Point p) const { return origin + turn(p); }

  /// The point that `apply` carries to `p`. Not finite when the transform flattens its space.
  constexpr Point undo(Point p) const {
    const Point offset = p - origin;
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / area,
            (offset.y * xAxis.x - offset.x * xAxis.y) / area};
  }

  /// The upright box around what becomes of a rectangle of that size at the origin.
  constexpr Rect boxAround(Size size) const {
    const Point across = xAxis * size.width;
    const Point up = yAxis * size.height;
    const Point low{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                    std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    const Point span = across + up - low * 2;
    return {origin.x + low.x, origin.y + low.y, span.x, span.y};
  }

  /// First `inner`, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
  }
};

/// The usual anchors, as shares of a node's size.
namespace anchors {
inline constexpr Point bottomLeft{0, 0};
inline constexpr Point bottom{0.5f, 0};
inline constexpr Point bottomRight{1, 0};
inline constexpr Point left{0, 0.5f};
inline constexpr Point centre{0.5f, 0.5f};
inline constexpr Point topLeft{0, 1};
}  // namespace anchors

}  // namespace engine
