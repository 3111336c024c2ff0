#include "engine/core/Heap.h"

#include <malloc.h>

#include <vector>

namespace engine {
namespace {

/// Together about what the first frame of a game needs. Blocks of this size also fit between those
/// that are in use.
constexpr std::size_t reserveBlockSize = 4 << 20;
constexpr std::size_t reserveBlocks = 20;

bool reusing = false;

}  // namespace

void reuseFreedMemory() {
  constexpr int largestBlockOnHeap = 32 << 20;
  constexpr int never = -1;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, largestBlockOnHeap);
  mallopt(M_TRIM_THRESHOLD, never);
  reusing = true;
}

void tidyHeap() {
  // Trimming takes all that is free, so the reserve is in use meanwhile.
  std::vector<std::vector<char>> reserve(reusing ? reserveBlocks : 0);
  for (std::vector<char>& block : reserve) block.resize(reserveBlockSize);
  malloc_trim(0);
}

}  // namespace engine
