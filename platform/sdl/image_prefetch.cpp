#include "platform/sdl/image_prefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/sdl/surface_image.h"

namespace platform::sdl {

namespace {
constexpr std::size_t kMostPictures = 16;
}

ImagePrefetch::ImagePrefetch(std::vector<std::string> paths) {
  if (paths.size() > kMostPictures) paths.resize(kMostPictures);
  for (auto& p : paths) items_.push_back({std::move(p)});
  worker_ = std::thread([this] { readAll(); });
}

ImagePrefetch::~ImagePrefetch() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  worker_.join();
}

void ImagePrefetch::readAll() {
  for (std::size_t i = 0;; ++i) {
    std::string path;
    {
      std::lock_guard lock(mutex_);
      if (stop_ || i >= items_.size()) return;
      path = items_[i].path;
    }
    Image image;
    if (SDL_Surface* s = IMG_Load(path.c_str())) {
      image = imageOf(s);
      SDL_FreeSurface(s);
    }
    std::lock_guard lock(mutex_);
    if (items_.empty()) return;  // dropped meanwhile
    items_[i].image = std::move(image);
    items_[i].done = true;
    ready_.notify_all();
  }
}

bool ImagePrefetch::take(const std::string& path, Image& out) {
  std::unique_lock lock(mutex_);
  auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& item) { return item.path == path; });
  if (it == items_.end()) return false;
  const std::size_t at = static_cast<std::size_t>(it - items_.begin());
  ready_.wait(lock, [&] { return items_.size() <= at || items_[at].done; });
  if (items_.size() <= at || items_[at].image.w <= 0) return false;
  out = std::move(items_[at].image);
  items_[at].image = {};
  return true;
}

void ImagePrefetch::dropRest() {
  std::lock_guard lock(mutex_);
  items_.clear();
  ready_.notify_all();
}

}  // namespace platform::sdl
