#include "platform/sdl/scaled_copies.h"

namespace platform::sdl {

SDL_Texture* ScaledCopies::find(SDL_Renderer* renderer, int id, SDL_Texture* texture, const SDL_Rect& src, int w,
                                int h) {
  const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
  if (w <= 0 || h <= 0 || bytes > budget_ / 4) return nullptr;
  const Key key{id, src.x, src.y, src.w, src.h, w, h};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    if (entries_.size() >= kMaxEntries) drop(entries_.find(ages_.front()));
    ages_.push_back(key);
    entries_.emplace(key, Entry{nullptr, frame_, std::prev(ages_.end())});
    return nullptr;
  }
  Entry& e = it->second;
  ages_.splice(ages_.end(), ages_, e.age);
  const bool again = e.lastFrame != frame_;  // one frame drawing a picture in two places is not a second use
  e.lastFrame = frame_;
  if (!e.scaled && again) {
    makeRoom(bytes);
    e.scaled = make(renderer, texture, src, w, h);
    if (e.scaled) bytes_ += bytes;
  }
  return e.scaled;
}

SDL_Texture* ScaledCopies::make(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
  SDL_Texture* scaled = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!scaled) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_Rect viewport, clip;
  SDL_RenderGetViewport(renderer, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_RenderGetClipRect(renderer, &clip);
  SDL_BlendMode blend;
  Uint8 r, g, b, a;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);

  SDL_SetRenderTarget(renderer, scaled);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_RenderCopy(renderer, texture, &src, nullptr);

  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  // Kept where its pixels can be read, so that a faded copy can be blended without SDL.
  SDL_Texture* kept = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  void* pixels = nullptr;
  int pitch = 0;
  if (kept && SDL_LockTexture(kept, nullptr, &pixels, &pitch) == 0) {
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(kept);
    if (read) {
      SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_BLEND);
      SDL_DestroyTexture(scaled);
      scaled = kept, kept = nullptr;
    }
  }
  if (kept) SDL_DestroyTexture(kept);

  SDL_SetRenderTarget(renderer, target);
  SDL_RenderSetViewport(renderer, &viewport);
  SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
  return scaled;
}

void ScaledCopies::drop(std::map<Key, Entry>::iterator it) {
  if (it == entries_.end()) return;
  if (it->second.scaled) {
    int w = 0, h = 0;
    SDL_QueryTexture(it->second.scaled, nullptr, nullptr, &w, &h);
    bytes_ -= static_cast<std::size_t>(w) * h * 4;
    SDL_DestroyTexture(it->second.scaled);
  }
  ages_.erase(it->second.age);
  entries_.erase(it);
}

void ScaledCopies::makeRoom(std::size_t bytes) {
  for (auto age = ages_.begin(); bytes_ + bytes > budget_ && age != ages_.end();) {
    auto it = entries_.find(*age++);
    if (it->second.scaled) drop(it);
  }
}

void ScaledCopies::forget(int id) {
  for (auto it = entries_.lower_bound(Key{id, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN});
       it != entries_.end() && std::get<0>(it->first) == id;)
    drop(it++);
}

void ScaledCopies::clear() {
  for (auto& [key, e] : entries_)
    if (e.scaled) SDL_DestroyTexture(e.scaled);
  entries_.clear();
  ages_.clear();
  bytes_ = 0;
}

}  // namespace platform::sdl
