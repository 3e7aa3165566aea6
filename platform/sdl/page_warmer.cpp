#include "platform/sdl/page_warmer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform::sdl {

namespace {
// The pages are made present and writable as a write would make them, without writing: what the
// drawing thread writes meanwhile stays as it wrote it. A kernel without this (before Linux 5.14)
// refuses it, and the pages are mapped as they are first drawn into, as before.
void warm(void* start, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto from = reinterpret_cast<std::uintptr_t>(start) & ~(page - 1);
  const auto to = reinterpret_cast<std::uintptr_t>(start) + bytes;
  ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)start, (void)bytes;
#endif
}
}  // namespace

PageWarmer::PageWarmer(void* start, std::size_t bytes) : thread_([start, bytes] { warm(start, bytes); }) {}

PageWarmer::~PageWarmer() { thread_.join(); }

}  // namespace platform::sdl
