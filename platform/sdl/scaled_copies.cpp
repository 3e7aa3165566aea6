#include "platform/sdl/scaled_copies.h"

#include <algorithm>

namespace platform::sdl {

SDL_Texture* ScaledCopies::find(SDL_Renderer* renderer, int id, SDL_Texture* texture, const SDL_Rect& src, int w,
                                int h) {
  const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
  if (w <= 0 || h <= 0 || bytes > budget_ / 4) return nullptr;
  const Key key{id, src.x, src.y, src.w, src.h, w, h};
  auto it = entries_.find(key);
  bool again = true;
  if (it == entries_.end()) {
    if (!seenBefore(key)) return nullptr;
    if (entries_.size() >= kMaxEntries) drop(ages_.front());
    it = entries_.emplace(key, Entry{nullptr, 0, frame_, {}}).first;
    it->second.age = ages_.insert(ages_.end(), it);
  } else {
    again = it->second.lastFrame != frame_;  // one frame drawing a picture in two places is not a second use
  }
  Entry& e = it->second;
  ages_.splice(ages_.end(), ages_, e.age);
  e.lastFrame = frame_;  // drawn now: room is not made by putting it out
  if (!e.scaled && again && makeRoom(bytes)) {
    e.scaled = make(renderer, texture, src, w, h);
    if (e.scaled) e.bytes = bytes, bytes_ += bytes;
  }
  return e.scaled;
}

// Stretched straight from the picture's pixels into a streaming texture, by the very routine SDL's
// software renderer ends in for an unblended stretch; the copy's pixels can be read again, so a
// faded copy is blended without SDL. A picture whose pixels cannot be read is drawn by SDL instead.
bool ScaledCopies::stretch(SDL_Texture* texture, const SDL_Rect& src, SDL_Texture* into, int w, int h) {
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING) return false;
  void *from = nullptr, *to = nullptr;
  int fromPitch = 0, toPitch = 0;
  bool made = false;
  const SDL_Rect part{0, 0, w, h};
  if (SDL_LockTexture(texture, nullptr, &from, &fromPitch) == 0) {
    if (SDL_LockTexture(into, &part, &to, &toPitch) == 0) {
      SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(from, tw, th, 32, fromPitch, format);
      SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(to, w, h, 32, toPitch, format);
      made = a && b && SDL_SoftStretchLinear(a, &src, b, nullptr) == 0;
      SDL_FreeSurface(a);
      SDL_FreeSurface(b);
      SDL_UnlockTexture(into);
    }
    SDL_UnlockTexture(texture);
  }
  return made;
}

bool ScaledCopies::readable(SDL_Texture* texture, Uint32& format) {
  int access = 0;
  return SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) == 0 && access == SDL_TEXTUREACCESS_STREAMING;
}

SDL_Texture* ScaledCopies::make(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
  Uint32 format = 0;
  if (!readable(texture, format)) return nullptr;
  SDL_Texture* scaled = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (scaled && stretch(texture, src, scaled, w, h)) return scaled;
  if (scaled) SDL_DestroyTexture(scaled);
  return nullptr;
}

SDL_Texture* ScaledCopies::once(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
  Uint32 format = 0;
  if (w <= 0 || h <= 0 || static_cast<std::size_t>(w) * h * 4 > budget_ / 4 || !readable(texture, format)) return nullptr;
  if (!scratch_ || scratchFormat_ != format || scratchW_ < w || scratchH_ < h) {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratchW_ = std::max(scratchW_, w), scratchH_ = std::max(scratchH_, h), scratchFormat_ = format;
    scratch_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_);
    if (!scratch_) return nullptr;
  }
  return stretch(texture, src, scratch_, w, h) ? scratch_ : nullptr;
}

bool ScaledCopies::seenBefore(const Key& key) {
  auto it = seen_.find(key);
  if (it == seen_.end()) {
    if (seen_.size() >= kMaxSightings) unsee(seenAges_.front());
    it = seen_.emplace(key, Sighting{frame_, {}}).first;
    it->second.age = seenAges_.insert(seenAges_.end(), it);
    return false;
  }
  if (it->second.frame == frame_) return false;  // two places in one frame are still one sighting
  unsee(it);
  return true;
}

void ScaledCopies::unsee(Sightings::iterator it) {
  seenAges_.erase(it->second.age);
  seen_.erase(it);
}

void ScaledCopies::drop(Entries::iterator it) {
  if (it->second.scaled) {
    bytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.scaled);
  }
  ages_.erase(it->second.age);
  entries_.erase(it);
}

// The least recently drawn go first, up to the ones drawn within keepFrames_; sizes only seen on
// the way go too, so the next call does not walk past them again.
bool ScaledCopies::makeRoom(std::size_t bytes) {
  while (bytes_ + bytes > budget_ && !ages_.empty()) {
    const auto it = ages_.front();
    if (it->second.lastFrame + keepFrames_ >= frame_) return false;
    drop(it);
  }
  return bytes_ + bytes <= budget_;
}

void ScaledCopies::forget(int id) {
  for (auto it = entries_.lower_bound(Key{id, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN});
       it != entries_.end() && std::get<0>(it->first) == id;)
    drop(it++);
  for (auto it = seen_.lower_bound(Key{id, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN});
       it != seen_.end() && std::get<0>(it->first) == id;)
    unsee(it++);
}

void ScaledCopies::clear() {
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr, scratchW_ = scratchH_ = 0;
  for (auto& [key, e] : entries_)
    if (e.scaled) SDL_DestroyTexture(e.scaled);
  entries_.clear();
  ages_.clear();
  seen_.clear();
  seenAges_.clear();
  bytes_ = 0;
}

}  // namespace platform::sdl
