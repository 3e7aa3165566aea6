// Pictures read ahead on a thread of their own: the start reads the first screen's pictures while
// SDL opens the display, which takes the main thread some 20 ms and leaves the processor idle.
#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/renderer.h"

namespace platform::sdl {

class ImagePrefetch {
 public:
  explicit ImagePrefetch(std::vector<std::string> paths);  // starts reading at once
  ~ImagePrefetch();
  ImagePrefetch(const ImagePrefetch&) = delete;
  ImagePrefetch& operator=(const ImagePrefetch&) = delete;

  // The picture at path, once, waiting while it is being read; false when it was not asked for, is
  // taken already or could not be read.
  bool take(const std::string& path, Image& out);
  // Pictures never asked for go (a guess that missed): their memory is not held for nothing.
  void dropRest();

 private:
  struct Item {
    std::string path;
    Image image;
    bool done = false;
  };
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<Item> items_;
  bool stop_ = false;
  std::thread worker_;

  void readAll();
};

}  // namespace platform::sdl
