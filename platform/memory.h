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

}  // namespace platform
