/*
 * Gathers triangles into batches and hands them to a device that is made at the first frame.
 * Drawing calls extend the last batch while texture and blending match, or else start another. A
 * flush drops blank batches, joins what it can and draws the rest. Drawing and clipping belong
 * between beginFrame() and endFrame(), with each pushed clip popped again.
 */
#include "engine/gfx/Renderer.h"

#include "engine/gfx/Device.h"
#include "engine/gfx/Viewport.h"

namespace engine {
namespace {

constexpr Tint invisible{0, 0, 0, 0};

/// False, too, for a box that is flat or not finite.
bool showsIn(const Rect& clip, const Rect& box) {
  return box.width > 0 && box.height > 0 && std::isfinite(box.width + box.height) &&
         box.x < clip.right() && box.right() > clip.x && box.y < clip.top() && box.top() > clip.y;
}

Rect overlap(const Rect& clip, const Rect& box) {
  if (!showsIn(clip, box)) return {};
  const float left = std::max(clip.x, box.x);
  const float bottom = std::max(clip.y, box.y);
  return {left, bottom, std::min(clip.right(), box.right()) - left,
          std::min(clip.top(), box.top()) - bottom};
}

Rect wholeWindow() { return {0, 0, windowSize().width, windowSize().height}; }

bool covers(Size size, const Transform& place, const Rect& area) {
  const Rect box = place.boxAround(size);
  // A turned or slanted shape does not fill the box around it, so the box would prove nothing.
  const bool upright = place.xAxis.y == 0 && place.yAxis.x == 0;
  return upright && box.contains({area.x, area.y}) && box.contains({area.right(), area.top()});
}

}  // namespace

Renderer::Renderer()
    : white_(std::make_shared<Texture>("", Size{1, 1}, [] {
        return Image(1, 1, {255, 255, 255, 255});
      })) {
  white_->useNearestSampling();
}

Renderer::~Renderer() = default;

void Renderer::beginFrame() {
  // This also replaces the device that contextLost() has dropped.
  if (!device_) device_ = std::make_unique<Device>();
  device_->beginFrame();
  drawCalls_ = 0;
  clips_ = {wholeWindow()};
  applyClip();
}

int Renderer::endFrame() {
  flush();
  return drawCalls_;
}

Image Renderer::capture() const { return Device::capture(); }

void Renderer::contextLost() { device_.reset(); }

void Renderer::preload(const TextureRef& texture) { device_->uploads().preload(texture); }

void Renderer::drawPicture(const TextureRef& texture, const Rect& source, const Transform& place,
                           Tint tint, Blend blend) {
  if (tint == invisible || !showsIn(clips_.back(), place.boxAround(source.size()))) return;
  Batch& batch = continueBatch(texture, blend, tint);
  const float scale = std::min(length(place.xAxis), length(place.yAxis));
  // The batch keeps the value of its most shrunken picture: scales of 0.5 and 0.25 give 2 and 4,
  // so 4 stays.
  batch.shrinkage = std::max(batch.shrinkage, 1 / scale);

  const Size whole = texture->size();
  const auto corner = [&](float x, float y) {
    // Places run upwards but texels downwards, so y is flipped. For a source with y 10 and height
    // 20 in a texture 100 high, the lower edge reads at 0.3 and the upper at 0.1.
    const Point inPicture{(source.x + x) / whole.width, (source.top() - y) / whole.height};
    return Batch::Vertex{place.apply({x, y}), inPicture, tint};
  };
  const Batch::Vertex lowerRight = corner(source.width, 0);
  const Batch::Vertex upperLeft = corner(0, source.height);
  batch.vertices.insert(batch.vertices.end(), {corner(0, 0), lowerRight, upperLeft, upperLeft,
                                               lowerRight, corner(source.width, source.height)});
}

void Renderer::drawPlain(Size size, const Transform& place, Tint tint) {
  // Every game opens with its sky, and clearing costs a software rasteriser far less than drawing.
  if (tint.back() == 255 && covers(size, place, wholeWindow()) && clips_.size() == 1) {
    // The opaque fill hides all that still waits, so that need not be drawn.
    batches_.clear();
    return Device::fill(tint);
  }
  drawPicture(white_, {0, 0, 1, 1}, place * Transform{{size.width, 0}, {0, size.height}}, tint);
}

void Renderer::drawStrip(const TextureRef& texture, std::span<const StripPoint> points,
                         const Transform& place, Tint tint) {
  if (tint == invisible || points.size() < 3) return;
  Batch& batch = continueBatch(texture, {}, tint);
  // A ribbon narrows to nothing, so some part of it is always shrunk.
  batch.shrinkage = INFINITY;
  // Each step moves on by one point, so 5 points make 3 triangles, or 9 vertices.
  for (; points.size() >= 3; points = points.subspan(1)) {
    for (const StripPoint& point : points.first(3)) {
      batch.vertices.push_back({place.apply(point.at), point.inPicture, tint});
    }
  }
}

void Renderer::pushClip(const Rect& box) {
  // Overlapping with the current clip keeps an inner one from reaching beyond the outer.
  clips_.push_back(overlap(clips_.back(), box));
  applyClip();
}

void Renderer::popClip() {
  clips_.pop_back();
  applyClip();
}

Batch& Renderer::continueBatch(const TextureRef& texture, Blend blend, Tint tint) {
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
    // Decoding starts here, at the first use, and can go on while the rest of the frame is
    // gathered; flush() waits for it.
    device_->uploads().request(texture);
    batches_.push_back({texture, blend});
  }
  // A single translucent tint marks the whole batch.
  batches_.back().translucentTint |= tint.back() < 255;
  return batches_.back();
}

void Renderer::flush() {
  // Blank batches go before the joining, so that they do not keep others apart.
  std::erase_if(batches_,
                [&](const Batch& batch) { return device_->uploads().get(batch.texture).blank; });
  joinBatches(batches_);
  for (const Batch& batch : batches_) device_->draw(batch);
  drawCalls_ += static_cast<int>(batches_.size());
  batches_.clear();
}

void Renderer::applyClip() {
  // What waits was meant for the old clip, so it is drawn before the device gets the new one.
  flush();
  device_->clipTo(clips_.back());
}

}  // namespace engine
