#include "engine/core/Heap.h"

#include <malloc.h>

namespace engine {

void reuseFreedMemory() {
  constexpr int largestBlockOnHeap = 32 << 20;
  constexpr int never = -1;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, largestBlockOnHeap);
  mallopt(M_TRIM_THRESHOLD, never);
}

void releaseFreedMemory() { malloc_trim(0); }

}  // namespace engine
