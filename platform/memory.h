// Memory the game has freed, handed back to the system: the C library keeps freed blocks for
// reuse, so pictures let go would otherwise still count against the game.
#pragma once
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

inline void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// One heap for every thread, set before any thread starts: the C library would give each thread
// that allocates (the picture readers, the writer, the sound) a heap of its own, and the pictures
// the readers decode and the game frees would stay behind in theirs (some 5 MB at the peak).
inline void shareOneHeap() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace platform
