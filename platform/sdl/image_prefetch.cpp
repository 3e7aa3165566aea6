/*
 * Reads pictures on a few threads before they are needed. want() sets the list, each reader marks
 * the first waiting item as being read, decodes it without the lock and stores it, and take()
 * hands it out and removes it. mutex_ guards the list and stop_. An item being read is erased only
 * by the thread reading it, so that thread's place in the list stays good while unlocked.
 */
#include "platform/sdl/image_prefetch.h"

#include <algorithm>

#include "platform/sdl/picture_file.h"

namespace platform::sdl {

namespace {
constexpr std::size_t kMostPictures = 24;
constexpr unsigned kMostReaders = 3;

// The result of the read can be ignored: a failed one leaves no width, which is what take()
// checks.
Image pictureAt(const std::string& path) {
  Image image;
  readPicture(path, image);
  return image;
}

unsigned readerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  // The core count may be 0 when unknown, which gives one reader, as do 1 and 2 cores; 3 give two,
  // 4 or more three.
  return cores > 1 ? std::min(kMostReaders, cores - 1) : 1;
}
}  // namespace

ImagePrefetch::ImagePrefetch() {
  for (unsigned i = 0, n = readerCount(); i < n; ++i) readers_.emplace_back([this] { readAll(); });
}

ImagePrefetch::ImagePrefetch(std::vector<std::string> paths) : ImagePrefetch() { want(std::move(paths)); }

ImagePrefetch::~ImagePrefetch() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, or a reader about to sleep could miss the wake-up and the join would
    // never end.
    stop_ = true;
  }
  changed_.notify_all();
  for (auto& reader : readers_) reader.join();
}

void ImagePrefetch::want(std::vector<std::string> paths) {
  {
    std::lock_guard lock(mutex_);
    auto wanted = [&](const Item& item) { return std::find(paths.begin(), paths.end(), item.path) != paths.end(); };
    // One being read stays in the list until it is done (its reader still writes into it).
    items_.remove_if([&](const Item& item) { return item.state != State::Reading && !wanted(item); });
    // Once dropped, an item stays so; if its path is wanted again during the read, a second item
    // is queued.
    for (auto& item : items_) item.dropped = item.dropped || !wanted(item);
    // The paths are moved out from here on, so wanted() no longer holds.
    for (auto& path : paths) {
      if (items_.size() >= kMostPictures) break;
      if (std::none_of(items_.begin(), items_.end(),
                       [&](const Item& item) { return item.path == path && !item.dropped; }))
        items_.push_back({std::move(path), State::Waiting, false, {}});
    }
  }
  changed_.notify_all();
}

void ImagePrefetch::readAll() {
  std::unique_lock lock(mutex_);
  for (;;) {
    auto next = items_.end();
    changed_.wait(lock, [&] {
      next = std::find_if(items_.begin(), items_.end(), [](const Item& item) { return item.state == State::Waiting; });
      return stop_ || next != items_.end();
    });
    // Comes before next is used, which may be the end of the list when stopping.
    if (stop_) return;
    next->state = State::Reading;
    const std::string path = next->path;
    lock.unlock();
    Image image = pictureAt(path);
    lock.lock();
    if (next->dropped) {
      items_.erase(next);
    } else {
      next->image = std::move(image);
      next->state = State::Done;
    }
    changed_.notify_all();
  }
}

bool ImagePrefetch::take(const std::string& path, Image& out) {
  std::unique_lock lock(mutex_);
  auto find = [&] {
    return std::find_if(items_.begin(), items_.end(),
                        [&](const Item& item) { return item.path == path && !item.dropped; });
  };
  auto it = items_.end();
  // Searched again at each wake-up, as the item may have gone meanwhile.
  changed_.wait(lock, [&] { return (it = find()) == items_.end() || it->state != State::Reading; });
  if (it == items_.end()) return false;
  if (it->state == State::Waiting) {
    // No reader has started it (all busy, or not yet run on a loaded machine): read it here rather
    // than wait. Marked as being read, it stays in its place and no reader takes it.
    it->state = State::Reading;
    const std::string file = it->path;
    lock.unlock();
    Image image = pictureAt(file);
    lock.lock();
    it->image = std::move(image);
  }
  // A picture that failed to read is removed too, and out is left alone.
  const bool read = it->image.w > 0;
  if (read) out = std::move(it->image);
  items_.erase(it);
  return read;
}

bool ImagePrefetch::pending(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return std::any_of(items_.begin(), items_.end(),
                     [&](const Item& item) { return item.path == path && !item.dropped && item.state != State::Done; });
}

// Unlike take(), this leaves a waiting picture to the readers and keeps it in the list.
void ImagePrefetch::finish(const std::string& path) const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] {
    return std::none_of(items_.begin(), items_.end(), [&](const Item& item) {
      return item.path == path && !item.dropped && item.state != State::Done;
    });
  });
}

std::size_t ImagePrefetch::held() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(items_.begin(), items_.end(), [](const Item& item) { return !item.dropped; }));
}

}  // namespace platform::sdl
