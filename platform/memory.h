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

// Big blocks (decoded pictures and sounds, textures) each in a mapping of their own, handed back
// the moment they are freed. Left to itself the C library raises that threshold as big blocks are
// freed, and later pictures and sounds then come from the heap, whose freed holes between live
// blocks never go back: over hours of play the heap's free space grew from 16 to 35 MB.
// Half a megabyte, not less: the glide makes and frees big scratch pictures every
// frame, and mapping each afresh cost it about a tenth of its frame in page faults.
inline void keepBigBlocksApart() {
#if defined(__GLIBC__)
  constexpr int kBigBlock = 512 << 10;
  mallopt(M_MMAP_THRESHOLD, kBigBlock);
  mallopt(M_TRIM_THRESHOLD, kBigBlock);  // the heap's free top goes back once it is this big
#endif
}

}  // namespace platform
