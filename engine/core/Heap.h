#pragma once

// Fresh memory is slow: touching a picture's worth of it can take longer than decoding the picture.

namespace engine {

/// Has all threads share one heap that holds on to freed blocks, however large, so that each
/// picture reuses the memory that the last was decoded in. For a host that owns its process, and
/// before it starts any thread.
void reuseFreedMemory();

/// Gives the free memory of the heap back to the system. If memory is reused, a fixed reserve is
/// kept instead, and filled up if it is short. Any thread may do this.
void tidyHeap();

}  // namespace engine
