// Pictures read ahead on threads of their own: the start reads the first screen's pictures while
// the renderer, the sound and the store are set up, and a scene reads
// the big pictures of the one likely to follow while a child plays.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/renderer.h"

namespace platform::sdl {

class ImagePrefetch {
 public:
  ImagePrefetch();
  explicit ImagePrefetch(std::vector<std::string> paths);  // starts reading at once
  ~ImagePrefetch();
  ImagePrefetch(const ImagePrefetch&) = delete;
  ImagePrefetch& operator=(const ImagePrefetch&) = delete;

  // What is to be read ahead from now on: pictures held or queued that are not among these go (one
  // being read, once it is read), the others are kept; new ones are queued in order, up to a bound
  // of pictures held (the rest are read when asked for).
  void want(std::vector<std::string> paths);
  // The picture at path, once, waiting while it is being read; false when it was not asked for, is
  // taken already or could not be read.
  bool take(const std::string& path, Image& out);
  // Pictures never asked for go (a guess that missed): their memory is not held for nothing.
  void dropRest() { want({}); }
  bool pending(const std::string& path) const;  // queued or being read: taking it would wait
  void finish(const std::string& path) const;  // waits until the picture at path is read (if asked for)
  std::size_t held() const;  // pictures queued, being read or read, not yet taken

 private:
  enum class State { Waiting, Reading, Done };
  struct Item {
    std::string path;
    State state = State::Waiting;
    bool dropped = false;  // let go while being read: forgotten once read
    Image image;
  };
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::list<Item> items_;  // a reading item keeps its place while others come and go
  bool stop_ = false;
  std::vector<std::thread> readers_;  // a few at once: a screen's pictures are many small files

  void readAll();
};

}  // namespace platform::sdl
