#include "baker/Packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

constexpr int unlimitedHeight = 1 << 15;

// Even nominal coordinates fall on whole texels at every density that is a multiple of 0.5.
int roundUpToEven(int value) { return value + value % 2; }

/// An area about as wide as the packed block will be high, and a whole number of the widest cell.
Box openArea(const std::vector<stbrp_rect>& cells, int top) {
  int widest = 1;
  double surface = 0;
  for (const stbrp_rect& cell : cells) {
    widest = std::max<int>(widest, cell.w);
    surface += cell.w * cell.h;
  }
  const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(surface) / widest)));
  return {0, top, columns * widest, unlimitedHeight};
}

}  // namespace

bool pack(const std::vector<Box*>& boxes, int padding, std::optional<Box> area, int top) {
  if (boxes.empty()) return true;
  std::vector<stbrp_rect> cells(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    cells[i].w = roundUpToEven(boxes[i]->width) + 2 * padding;
    cells[i].h = roundUpToEven(boxes[i]->height) + 2 * padding;
  }
  if (!area) area = openArea(cells, top);

  stbrp_context context;
  std::vector<stbrp_node> nodes(area->width);
  stbrp_init_target(&context, area->width, area->height, nodes.data(), area->width);
  if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) return false;
  for (size_t i = 0; i < boxes.size(); ++i) {
    boxes[i]->x = roundUpToEven(area->x) + cells[i].x + padding;
    boxes[i]->y = roundUpToEven(area->y) + cells[i].y + padding;
  }
  return true;
}

Box extentOf(const std::vector<Box*>& boxes, int padding) {
  Box extent{.width = padding, .height = padding};
  for (const Box* box : boxes) {
    extent.width = std::max(extent.width, roundUpToEven(box->right()) + padding);
    extent.height = std::max(extent.height, roundUpToEven(box->bottom()) + padding);
  }
  return extent;
}

}  // namespace baker
