// Memory about to be drawn into, mapped in on a thread of its own: the first touch of each page of
// a fresh window surface costs a fault, a millisecond or more for the start's first full frame.
#pragma once
#include <cstddef>
#include <thread>

namespace platform::sdl {

class PageWarmer {
 public:
  PageWarmer(void* start, std::size_t bytes);  // starts at once
  ~PageWarmer();                               // waits for it to finish
  PageWarmer(const PageWarmer&) = delete;
  PageWarmer& operator=(const PageWarmer&) = delete;

 private:
  std::thread thread_;
};

}  // namespace platform::sdl
