/*
 * Holds pictures as frames that move between three states: pixels in memory, a texture on the
 * renderer, or only a touch mask. Drawing goes through texture(), which gets lost pixels back from
 * the sprite's source or from the library's provider, uploads them and then lets them go;
 * opaqueAt() answers touches from whatever is left. The library makes sprites by name on first
 * use, prepares coming ones ahead of time, and trims the least recently used by the shared use
 * counter. A frame's width and height stay set throughout, because masks and sizes are worked out
 * from them.
 */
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
  for (auto& image : images) s->frames.push_back({std::move(image), {}, 0});
  s->xorigin = xorigin;
  s->yorigin = yorigin;
  s->bboxRight = s->width();
  s->bboxBottom = s->height();
  return s;
}

std::unique_ptr<Sprite> Sprite::onDemand(std::string name, int count, int w, int h, FrameSource source) {
  std::vector<platform::Image> sizes(static_cast<std::size_t>(std::max(0, count)));
  // A size with no pixels is how a frame says its picture is not held; texture() and opaqueAt()
  // read it when they find it so.
  for (auto& image : sizes) image.w = w, image.h = h;
  auto s = fromImages(std::move(name), std::move(sizes), w / 2.0, h / 2.0);
  s->source_ = std::move(source);
  return s;
}

// The picture read must have the size the frame was declared with, since mask positions and the
// origin rest on it. One failure marks the frame for good, so a bad file is not read again at
// every draw.
bool Sprite::readFrame(const Frame& f, int frame) const {
  if (!source_ || f.unreadable) return false;
  platform::Image read;
  if (!source_(frame, read) || read.w != f.image.w || read.h != f.image.h ||
      read.pixels.size() != static_cast<std::size_t>(read.w) * read.h)
    return f.unreadable = true, false;
  f.image.pixels = std::move(read.pixels);
  return true;
}

bool Sprite::readAllFrames() const {
  bool all = true;
  // readFrame() stands before "&& all" so that the remaining frames are still read after one has
  // failed.
  for (int k = 0; k < frameCount(); ++k)
    if (frames[k].image.pixels.empty()) all = readFrame(frames[k], k) && all;
  return all;
}

void Sprite::centreOrigin() {
  xorigin = width() / 2.0;
  yorigin = height() / 2.0;
}

void Sprite::fitBoundingBoxToAlpha() {
  // The box starts inside out, so the first hit sets all four sides: a lone hit at (3, 5) gives
  // left 3, top 5, right 4, bottom 6. Frames whose pixels are not held add nothing.
  int l = width(), t = height(), r = 0, b = 0;
  for (const auto& f : frames)
    for (int py = 0; py < f.image.h && !f.image.pixels.empty(); ++py)
      for (int px = 0; px < f.image.w; ++px)
        if (f.image.alphaAt(px, py) >= kOpaqueAlpha) {
          l = std::min(l, px), t = std::min(t, py);
          r = std::max(r, px + 1), b = std::max(b, py + 1);
        }
  if (r <= l || b <= t) return;  // fully transparent: keep the whole box
  bboxLeft = l, bboxTop = t, bboxRight = r, bboxBottom = b;
}

// Answers from the cheapest evidence first: the opaque flag, then pixels, then the mask. With no
// evidence to be had, the touch misses. In a picture 10 wide, pixel (3, 2) is number 23, which is
// bit 7 of mask byte 2.
bool Sprite::opaqueAt(int frame, int px, int py) const {
  if (frame < 0 || frame >= frameCount()) return false;
  const Frame& f = frames[frame];
  const platform::Image& img = f.image;
  if (px < 0 || py < 0 || px >= img.w || py >= img.h) return false;
  if (f.opaque) return true;
  // A mask let go: read again, or painted again and kept as a mask only.
  if (img.pixels.empty() && f.mask.empty() && !readFrame(f, frame) && library_ && !source_ &&
      library_->repaintPixels(*this, frame))
    letPixelsGo(f, false);
  if (!img.pixels.empty()) return img.alphaAt(px, py) >= kOpaqueAlpha;
  const std::size_t at = static_cast<std::size_t>(py) * img.w + px;
  return !f.mask.empty() && (f.mask[at / 8] >> (at % 8) & 1);
}


// The mask outlives the pixels, for touches: a bit a pixel, set where it counts as hit (an eighth of
// the alpha it stands for); an opaque picture needs none. `opaque` is what the
// renderer found already, saving a pass over a big picture.
void Sprite::letPixelsGo(const Frame& f, bool opaque) {
  // A mask is made once, while the pixels are still there; later calls only free the pixels.
  if (f.mask.empty() && !f.opaque && !f.image.pixels.empty()) {
    f.opaque = opaque || std::all_of(f.image.pixels.begin(), f.image.pixels.end(), [](std::uint32_t p) { return p >> 24 == 255; });
    if (!f.opaque) {
      // Rounded up to whole bytes: 10 pixels need 2.
      f.mask.assign((f.image.pixels.size() + 7) / 8, 0);
      for (std::size_t i = 0; i < f.image.pixels.size(); ++i)
        if (f.image.pixels[i] >> 24 >= kOpaqueAlpha) f.mask[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    }
  }
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<std::uint32_t>().swap(f.image.pixels);
}

platform::TextureId Sprite::texture(int frame, platform::Renderer& renderer) const {
  if (frames.empty()) return 0;
  // Wraps in both directions: with 4 frames, 5 becomes 1 and -1 becomes 3. The second remainder is
  // needed because C++ keeps the sign of a negative one.
  frame = ((frame % frameCount()) + frameCount()) % frameCount();
  const Frame& f = frames[frame];
  if (library_) lastUse_ = library_->nextUse();
  // Asked for every picture drawn: the look-up is made again only once textures may have gone.
  const std::uint64_t epoch = renderer.textureEpoch();
  // A matching epoch skips the look-up. After the epoch has moved on, a texture that proves still
  // valid is stamped with the new one.
  if (f.texture != 0 && (f.validIn == epoch || renderer.textureValid(f.texture))) {
    f.validIn = epoch;
    return f.texture;
  }
  if (f.image.pixels.empty() && !readFrame(f, frame) && library_ && !source_) library_->repaint(*this, renderer);
  if (f.image.pixels.empty()) return 0;
  f.texture = renderer.createTexture(f.image);
  f.validIn = epoch;
  // A sprite with neither library nor source keeps its pixels, as nothing could bring them back.
  if (f.texture && (library_ || source_)) {
    // The renderer holds the picture now; keeping a second copy would double the memory.
    letPixelsGo(f, renderer.textureOpaque(f.texture));
  }
  return f.texture;
}

void Sprite::releaseTextures(platform::Renderer& renderer) const {
  // The id is zeroed so that the next texture() call makes a new one instead of trusting the
  // destroyed one.
  for (const auto& f : frames)
    if (f.texture) renderer.destroyTexture(f.texture), f.texture = 0;
}

std::size_t Sprite::bytesHeld(const platform::Renderer& renderer) const {
  std::size_t bytes = 0;
  for (const auto& f : frames) {
    // Four bytes a pixel, counted once for pixels and once for a valid texture: a 100 by 50 frame
    // held both ways counts 40000.
    const std::size_t picture = static_cast<std::size_t>(f.image.w) * f.image.h * 4;
    if (!f.image.pixels.empty()) bytes += picture;
    if (f.texture && renderer.textureValid(f.texture)) bytes += picture;
  }
  return bytes;
}

namespace {
bool onRenderer(const Sprite& s, int frame, platform::Renderer& renderer) {
  if (frame < 0 || frame >= s.frameCount()) return true;  // nothing to make
  const Sprite::Frame& f = s.frames[frame];
  return f.texture && renderer.textureValid(f.texture);
}

bool pixelsAtHand(const Sprite* s, int frame) {
  return s && frame >= 0 && frame < s->frameCount() && !s->frames[frame].image.pixels.empty();
}
}  // namespace

void SpriteLibrary::readAhead(const std::vector<Picture>& pictures, platform::Renderer& renderer) {
  std::vector<std::string> paths;
  upcoming_.clear();
  for (const auto& picture : pictures) {
    const Sprite* s = made(picture.name);
    if (s && onRenderer(*s, picture.frame, renderer)) continue;
    const bool read = pixelsAtHand(s, picture.frame);
    std::string path = files_ && !read ? files_(picture.name, picture.frame) : std::string();
    // Frames that share a file ask for it once, yet each picture still gets its own entry in
    // upcoming_.
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    upcoming_.push_back({picture, std::move(path)});
  }
  renderer.readAhead(std::move(paths));
}

// Entries whose file is still being read are passed over, not dropped, and wait for a later call.
// Without quickPixels one entry is handled and the call ends. With it, the size is taken off after
// each: from 100000, two sprites of 300 by 200 leave 40000 and then -20000, so the last may
// overrun.
bool SpriteLibrary::prepareNext(platform::Renderer& renderer, std::optional<long> quickPixels) {
  bool madeOne = false;
  for (auto it = upcoming_.begin(); it != upcoming_.end();) {
    if ((!it->path.empty() && renderer.readingAhead(it->path)) || (quickPixels && !quick(*it))) {
      ++it;
      continue;
    }
    // Copied because erasing the entry destroys the original.
    const Picture picture = it->picture;
    it = upcoming_.erase(it);
    const Sprite* s = find(picture.name);
    if (s && !onRenderer(*s, picture.frame, renderer)) s->texture(picture.frame, renderer);
    madeOne = true;
    if (!quickPixels) return true;
    if (s) *quickPixels -= static_cast<long>(s->width()) * s->height();
    if (*quickPixels <= 0) break;
  }
  return madeOne;
}

// A sprite still to be made may be any size, a picture to be painted may take long: they wait for a
// frame with nothing to draw.
bool SpriteLibrary::quick(const Upcoming& u) const {
  // made() and not find(), which would make the sprite here and now.
  const Sprite* s = made(u.picture.name);
  return s && (!u.path.empty() || pixelsAtHand(s, u.picture.frame));
}

void SpriteLibrary::touch(const std::vector<Picture>& pictures) {
  // Each picture takes a higher number than the one before it, so the last in the list ranks as
  // the most recent.
  for (const auto& picture : pictures)
    if (auto it = sprites_.find(picture.name); it != sprites_.end()) it->second->lastUse_ = nextUse();
}

const Sprite* SpriteLibrary::find(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
  if (missing_.count(name)) return nullptr;
  if (provider_) {
    if (auto made = provider_(name)) {
      made->name = name;
      // Set only for sprites the provider made. This marks them as ones that repaint() can restore
      // and trim() may empty; sprites handed to add() from elsewhere are left alone.
      made->library_ = this;
      return add(std::move(made));
    }
  }
  // The miss lasts until add() brings a sprite of that name; until then the provider is not asked
  // again.
  missing_[name] = true;
  if (log_) log_("sprite missing: " + name);
  return nullptr;
}

bool SpriteLibrary::has(const std::string& name) { return find(name) != nullptr; }

const Sprite* SpriteLibrary::made(const std::string& name) const {
  const auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite* SpriteLibrary::add(std::unique_ptr<Sprite> sprite) {
  const std::string name = sprite->name;
  missing_.erase(name);
  auto& slot = sprites_[name];
  // A sprite already held under this name is destroyed here, and pointers to it with it.
  slot = std::move(sprite);
  return slot.get();
}

bool SpriteLibrary::repaint(const Sprite& sprite, platform::Renderer& renderer) {
  if (!provider_) return false;
  auto again = provider_(sprite.name);
  // The frames are paired by index below, so the counts must agree.
  if (!again || again->frameCount() != sprite.frameCount()) return false;
  // Every frame that lost its texture gets its pixels back at once; the others stay on the renderer.
  for (int i = 0; i < sprite.frameCount(); ++i) {
    const Sprite::Frame& f = sprite.frames[i];
    if (f.image.pixels.empty() && !(f.texture && renderer.textureValid(f.texture)))
      f.image = std::move(again->frames[i].image);
  }
  return true;
}

void SpriteLibrary::remove(const std::string& name, platform::Renderer& renderer) {
  if (auto it = sprites_.find(name); it != sprites_.end()) {
    // Done before the erase, because the texture ids are lost with the sprite.
    it->second->releaseTextures(renderer);
    sprites_.erase(it);
  }
}

// Goes from the most recently used down and keeps what still fits. With a budget of 8 and sizes 5,
// 4 and 2, the 5 stays, the 4 goes and the 2 still fits, so an older small sprite can outlast a
// newer big one.
void SpriteLibrary::trim(std::size_t budgetBytes, platform::Renderer& renderer, std::size_t maskBudgetBytes) {
  std::vector<Sprite*> remakeable;
  for (auto& [name, sprite] : sprites_)
    if (sprite->library_) remakeable.push_back(sprite.get());
  std::sort(remakeable.begin(), remakeable.end(), [](Sprite* a, Sprite* b) { return a->lastUse_ > b->lastUse_; });
  std::size_t kept = 0, masks = 0;
  for (Sprite* s : remakeable) {
    const std::size_t bytes = s->bytesHeld(renderer);
    if (kept + bytes <= budgetBytes) {
      kept += bytes;
    } else {
      // Pixels go first, leaving a mask behind, so the mask count below includes masks made just
      // now.
      for (auto& f : s->frames) Sprite::letPixelsGo(f, false);
      s->releaseTextures(renderer);
    }
    std::size_t mask = 0;
    for (const auto& f : s->frames) mask += f.mask.size();
    if (masks + mask <= maskBudgetBytes) masks += mask;
    else
      for (const auto& f : s->frames) std::vector<std::uint8_t>().swap(f.mask);
  }
}

std::size_t SpriteLibrary::maskBytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, sprite] : sprites_)
    for (const auto& f : sprite->frames) bytes += f.mask.capacity();
  return bytes;
}

std::size_t SpriteLibrary::bytesHeld(const platform::Renderer& renderer) const {
  std::size_t bytes = 0;
  for (const auto& [name, sprite] : sprites_) bytes += sprite->bytesHeld(renderer);
  return bytes;
}

// The provider paints the whole sprite, but only the touched frame is taken. The frame number is
// not checked here: opaqueAt() has done so.
bool SpriteLibrary::repaintPixels(const Sprite& sprite, int frame) {
  if (!provider_) return false;
  auto again = provider_(sprite.name);
  if (!again || again->frameCount() != sprite.frameCount()) return false;
  const Sprite::Frame& f = sprite.frames[frame];
  platform::Image& painted = again->frames[frame].image;
  if (painted.w != f.image.w || painted.h != f.image.h) return false;
  f.image.pixels = std::move(painted.pixels);
  return !f.image.pixels.empty();
}

void SpriteLibrary::releaseTextures(platform::Renderer& renderer) {
  for (auto& [name, sprite] : sprites_) sprite->releaseTextures(renderer);
}

}  // namespace engine
