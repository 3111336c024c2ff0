/*
 * Merges batches in one pass while keeping the order in which overlapping triangles are drawn.
 * Each batch is measured, then compared with those already kept, from the latest backwards, and is
 * either appended to a partner or kept as a new entry. Appending widens the partner's bounds,
 * which later batches are tested against.
 */
#include "engine/gfx/Batch.h"

#include <ranges>

namespace engine {
namespace {

struct Bounds {
  // Starts inside out, so the first vertex sets both corners and a batch without vertices overlaps
  // nothing.
  Point low{INFINITY, INFINITY};
  Point high{-INFINITY, -INFINITY};

  void include(const Bounds& other) {
    low = {std::min(low.x, other.low.x), std::min(low.y, other.low.y)};
    high = {std::max(high.x, other.high.x), std::max(high.y, other.high.y)};
  }

  bool overlaps(const Bounds& other) const {
    // Strict comparisons let boxes that merely share an edge count as apart.
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y &&
           other.low.y < high.y;
  }
};

struct Joined {
  Batch batch;
  Bounds bounds;
};

Bounds boundsOf(const Batch& batch) {
  Bounds bounds;
  for (const Batch::Vertex& vertex : batch.vertices) bounds.include({vertex.at, vertex.at});
  return bounds;
}

Joined* findPartner(std::vector<Joined>& drawnBefore, const Batch& batch, const Bounds& bounds) {
  for (Joined& earlier : std::views::reverse(drawnBefore)) {
    // Tested before the overlap: a batch may cover its own partner, since its triangles are
    // appended behind and still drawn later.
    if (earlier.batch.texture == batch.texture && earlier.batch.blend == batch.blend) {
      return &earlier;
    }
    if (earlier.bounds.overlaps(bounds)) break;
  }
  return nullptr;
}

void append(Batch& to, const Batch& batch) {
  to.vertices.insert(to.vertices.end(), batch.vertices.begin(), batch.vertices.end());
  to.translucentTint |= batch.translucentTint;
  to.shrinkage = std::max(to.shrinkage, batch.shrinkage);
}

}  // namespace

void joinBatches(std::vector<Batch>& batches) {
  std::vector<Joined> joined;
  for (Batch& batch : batches) {
    const Bounds bounds = boundsOf(batch);
    if (Joined* partner = findPartner(joined, batch, bounds)) {
      append(partner->batch, batch);
      partner->bounds.include(bounds);
    } else {
      joined.push_back({std::move(batch), bounds});
    }
  }
  batches.clear();
  for (Joined& each : joined) batches.push_back(std::move(each.batch));
}

}  // namespace engine
