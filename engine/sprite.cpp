#include "engine/sprite.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::uint8_t kOpaqueAlpha = 128;  // a pixel at least half covered counts as the shape
}

std::unique_ptr<Sprite> Sprite::fromImages(std::string name, std::vector<platform::Image> images, double xorigin,
                                           double yorigin) {
  auto s = std::make_unique<Sprite>();
  s->name = std::move(name);
  for (auto& image : images) s->frames.push_back({std::move(image), 0});
  s->xorigin = xorigin;
  s->yorigin = yorigin;
  s->bboxRight = s->width();
  s->bboxBottom = s->height();
  return s;
}

void Sprite::centreOrigin() {
  xorigin = width() / 2.0;
  yorigin = height() / 2.0;
}

void Sprite::fitBoundingBoxToAlpha() {
  int l = width(), t = height(), r = 0, b = 0;
  for (const auto& f : frames)
    for (int py = 0; py < f.image.h; ++py)
      for (int px = 0; px < f.image.w; ++px)
        if (f.image.alphaAt(px, py) >= kOpaqueAlpha) {
          l = std::min(l, px), t = std::min(t, py);
          r = std::max(r, px + 1), b = std::max(b, py + 1);
        }
  if (r <= l || b <= t) return;  // fully transparent: keep the whole box
  bboxLeft = l, bboxTop = t, bboxRight = r, bboxBottom = b;
}

bool Sprite::opaqueAt(int frame, int px, int py) const {
  if (frame < 0 || frame >= frameCount()) return false;
  const platform::Image& img = frames[frame].image;
  if (px < 0 || py < 0 || px >= img.w || py >= img.h || img.pixels.empty()) return false;
  return img.alphaAt(px, py) >= kOpaqueAlpha;
}

platform::TextureId Sprite::texture(int frame, platform::Renderer& renderer) const {
  if (frames.empty()) return 0;
  frame = ((frame % frameCount()) + frameCount()) % frameCount();
  const Frame& f = frames[frame];
  if (f.texture == 0 || !renderer.textureValid(f.texture)) f.texture = renderer.createTexture(f.image);
  return f.texture;
}

void Sprite::releaseTextures(platform::Renderer& renderer) const {
  for (const auto& f : frames)
    if (f.texture) renderer.destroyTexture(f.texture), f.texture = 0;
}

const Sprite* SpriteLibrary::find(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
  if (missing_.count(name)) return nullptr;
  if (provider_) {
    if (auto made = provider_(name)) {
      made->name = name;
      return add(std::move(made));
    }
  }
  missing_[name] = true;
  if (log_) log_("sprite missing: " + name);
  return nullptr;
}

bool SpriteLibrary::has(const std::string& name) { return find(name) != nullptr; }

const Sprite* SpriteLibrary::add(std::unique_ptr<Sprite> sprite) {
  const std::string name = sprite->name;
  missing_.erase(name);
  auto& slot = sprites_[name];
  slot = std::move(sprite);
  return slot.get();
}

void SpriteLibrary::remove(const std::string& name, platform::Renderer& renderer) {
  if (auto it = sprites_.find(name); it != sprites_.end()) {
    it->second->releaseTextures(renderer);
    sprites_.erase(it);
  }
}

void SpriteLibrary::releaseTextures(platform::Renderer& renderer) {
  for (auto& [name, sprite] : sprites_) sprite->releaseTextures(renderer);
}

}  // namespace engine
