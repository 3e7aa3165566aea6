#include "platform/sdl/sdl_renderer.h"

#include "platform/sdl/blend_in_place.h"
#include "platform/sdl/blended_fan.h"
#include "platform/sdl/image_prefetch.h"
#include "platform/sdl/page_warmer.h"
#include "platform/sdl/picture_file.h"
#include "platform/sdl/scaled_copies.h"
#include "platform/sdl/surface_image.h"
#include "platform/sdl/text_library.h"
#include "platform/sdl/texture_pixels.h"
#include "platform/sdl/turned_copy.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace platform::sdl {

namespace {

constexpr std::size_t kScaledCopiesBytes = 4u << 20;  // a pulse's steps, most of a glide's sizes
constexpr std::uint64_t kScaledCopiesKeptFrames = 30;  // longer than a glide takes to settle

// Textures and surfaces are kept in the layout windows mostly have, where SDL's software blitters
// copy opaque pictures whole and blend with SIMD; an Image's bytes are converted once, on upload.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

#ifdef __EMSCRIPTEN__
// The browser names every GPU "WebKit WebGL"; its debug extension, asked on a canvas of its own
// (a canvas holds one kind of context only), tells an emulated one.
EM_JS(int, webglIsEmulated, (), {
  const gl = document.createElement('canvas').getContext('webgl');
  if (!gl) return 0;
  const info = gl.getExtension('WEBGL_debug_renderer_info');
  const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
  const lose = gl.getExtension('WEBGL_lose_context');
  if (lose) lose.loseContext();
  return /SwiftShader|llvmpipe|softpipe|Software/i.test(name) ? 1 : 0;
});
#endif

bool isSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const auto* name = reinterpret_cast<const char*>(getString(0x1F01 /* GL_RENDERER */));
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software"));
}

// Software scaling walks the whole destination before clipping, so a picture stretched far past the
// view (a dim layer) costs many times the screen. Only the visible part is copied: the texels that
// cover the viewport, to whole texels, with the destination moved to match exactly.
void cropToViewport(SDL_Rect& src, SDL_FRect& dst, float vw, float vh) {
  if (dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= vw && dst.y + dst.h <= vh) return;
  if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  const float kx = dst.w / src.w, ky = dst.h / src.h;
  const int left = std::max(0, static_cast<int>(std::floor(-dst.x / kx)));
  const int top = std::max(0, static_cast<int>(std::floor(-dst.y / ky)));
  const int right = std::min(src.w, static_cast<int>(std::ceil((vw - dst.x) / kx)));
  const int bottom = std::min(src.h, static_cast<int>(std::ceil((vh - dst.y) / ky)));
  if (right <= left || bottom <= top) {
    src.w = src.h = 0;
    return;
  }
  dst = {dst.x + left * kx, dst.y + top * ky, (right - left) * kx, (bottom - top) * ky};
  src = {src.x + left, src.y + top, right - left, bottom - top};
}

}  // namespace

bool SdlRenderer::noGpu() {
#if defined(__EMSCRIPTEN__)
  return webglIsEmulated();
#elif defined(__linux__)
  // Without a direct-rendering device there is no GPU: the emulated one would load only to be dropped.
  std::error_code ec;
  return !std::filesystem::exists("/dev/dri", ec);
#else
  return false;
#endif
}

SdlRenderer::SdlRenderer(SDL_Window* window, bool forceSoftware) : window_(window) {
  if (noGpu()) forceSoftware = true;
  if (!forceSoftware && !SDL_getenv("SDL_RENDER_DRIVER")) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // A GPU emulated on the processor costs far more than SDL's own software path.
    if (renderer_ && isSoftwareGl(renderer_)) SDL_DestroyRenderer(renderer_), renderer_ = nullptr;
  }
  if (!renderer_) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  software_ = driverName() == "software";
  if (software_) scaled_ = std::make_unique<ScaledCopies>(kScaledCopiesBytes, kScaledCopiesKeptFrames);
  // Opaque pictures in the window's own layout are copied without a conversion.
  if (software_ && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888) opaqueFormat_ = SDL_PIXELFORMAT_RGB888;
  surfaceW_ = outputWidth(), surfaceH_ = outputHeight();
#ifndef __EMSCRIPTEN__  // no threads in the browser build
  // The window's pixels are mapped while the game sets itself up, not in its first frame.
  if (SDL_Surface* s = software_ ? SDL_GetWindowSurface(window) : nullptr; s && s->pixels)
    warmer_ = std::make_unique<PageWarmer>(s->pixels, static_cast<std::size_t>(s->pitch) * s->h);
#endif
}

SdlRenderer::SdlRenderer(int width, int height) {
  // Laid out as most windows are, so that it draws as they do.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  opaqueFormat_ = SDL_PIXELFORMAT_RGB888;
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  software_ = true;
  scaled_ = std::make_unique<ScaledCopies>(kScaledCopiesBytes, kScaledCopiesKeptFrames);
  surfaceW_ = width, surfaceH_ = height;
}

SdlRenderer::~SdlRenderer() {
  warmer_.reset();
  ahead_.reset();
  scaled_.reset();  // its textures go before the renderer that made them
  for (auto& [key, t] : fillTiles_)
    if (t) SDL_DestroyTexture(t);
  if (turnScratch_) SDL_DestroyTexture(turnScratch_);
  if (fanScratch_) SDL_DestroyTexture(fanScratch_);
  if (fanPixels_) SDL_DestroyTexture(fanPixels_);
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  if (appSurface_) SDL_DestroyTexture(appSurface_);
  if (!fonts_.empty())
    for (auto& [key, f] : fonts_) TextLibrary::open()->closeFont(f.font);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::string SdlRenderer::driverName() const {
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
  return info.name;
}

// The window's own size in pixels: SDL's renderer output size is the bound target's size while
// the application surface is bound, which would make a resized window look unresized.
void SdlRenderer::outputSize(int& w, int& h) const {
  w = h = 0;
  if (surface_)
    w = surface_->w, h = surface_->h;
  else if (window_)
    SDL_GetWindowSizeInPixels(window_, &w, &h);
  else if (renderer_)
    SDL_GetRendererOutputSize(renderer_, &w, &h);
}

int SdlRenderer::outputWidth() const {
  int w, h;
  outputSize(w, h);
  return w;
}

int SdlRenderer::outputHeight() const {
  int w, h;
  outputSize(w, h);
  return h;
}

void SdlRenderer::resizeSurface(int w, int h) {
  if (w < 1 || h < 1) return;
  if (w == surfaceW_ && h == surfaceH_) return bindAppSurface();  // the same surface, pixels kept
  surfaceW_ = w, surfaceH_ = h;
  kept_ = false;
  if (appSurface_) SDL_DestroyTexture(appSurface_), appSurface_ = nullptr;
  bindAppSurface();
}

void SdlRenderer::bindAppSurface() {
  // The window may have changed size since the surface was sized: the surface then keeps its
  // size and is fitted into the window when presented, so nothing is ever stretched.
  const bool differs = surfaceW_ != outputWidth() || surfaceH_ != outputHeight();
  if (differs && !appSurface_)
    appSurface_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, surfaceW_, surfaceH_);
  else if (!differs && appSurface_)
    SDL_DestroyTexture(appSurface_), appSurface_ = nullptr;
  else
    return (void)SDL_SetRenderTarget(renderer_, appSurface_);
  kept_ = false;  // drawing moved between the window and an image of its own
  SDL_SetRenderTarget(renderer_, appSurface_);
}

SDL_Texture* SdlRenderer::lookup(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : it->second.texture;
}

TextureId SdlRenderer::createTexture(const Image& image) {
  if (!renderer_ || image.w <= 0 || image.h <= 0) return 0;
  const bool opaque = allOpaque(image.pixels.data(), image.pixels.size());
  const Uint32 format = opaque && opaqueFormat_ ? opaqueFormat_ : kPixelFormat;
  // In software a picture's pixels can be read back where it is drawn turned.
  SDL_Texture* t = SDL_CreateTexture(renderer_, format, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                     image.w, image.h);
  if (!t) return 0;
  // A band of rows at a time, so a long strip never needs a second whole copy. Both layouts are
  // one word a pixel: red and blue change places.
  static_assert(kPixelFormat == SDL_PIXELFORMAT_ARGB8888);
  constexpr int kBand = 64;
  std::vector<Uint32> band(static_cast<size_t>(image.w) * std::min(kBand, image.h));
  for (int top = 0; top < image.h; top += kBand) {
    const int rows = std::min(kBand, image.h - top);
    toArgb(&image.pixels[static_cast<size_t>(top) * image.w], band.data(), static_cast<size_t>(image.w) * rows);
    const SDL_Rect rect{0, top, image.w, rows};
    SDL_UpdateTexture(t, &rect, band.data(), image.w * 4);
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_[next_] = {t, false, false, opaque};
  return next_++;
}

TextureId SdlRenderer::createTarget(int w, int h) { return makeTarget(w, h, false); }

TextureId SdlRenderer::createOpaqueTarget(int w, int h) { return makeTarget(w, h, true); }

TextureId SdlRenderer::makeTarget(int w, int h, bool opaque) {
  if (!renderer_ || w <= 0 || h <= 0) return 0;
  const Uint32 format = opaque && opaqueFormat_ ? opaqueFormat_ : kPixelFormat;
  SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return 0;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_[next_] = {t, true, false, opaque};
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  bindAppSurface();
  return next_++;
}

void SdlRenderer::destroyTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  if (scaled_) scaled_->forget(id);
  SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
  ++epoch_;
}

bool SdlRenderer::textureValid(TextureId id) const {
  auto it = textures_.find(id);
  return it != textures_.end() && !it->second.lost;
}

bool SdlRenderer::textureSize(TextureId id, int& w, int& h) const {
  SDL_Texture* t = lookup(id);
  return t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0;
}

bool SdlRenderer::textureOpaque(TextureId id) const {
  auto it = textures_.find(id);
  return it != textures_.end() && it->second.opaque;
}

void SdlRenderer::targetsReset() {
  kept_ = false;
  ++epoch_;
  if (scaled_) scaled_->clear();
  for (auto& [id, t] : textures_)
    if (t.target) t.lost = true;
}

void SdlRenderer::setTarget(TextureId target) {
  if (target == 0) {
    intoSeeThrough_ = intoImage_ = false;
    return bindAppSurface();
  }
  auto it = textures_.find(target);
  if (it == textures_.end() || !it->second.target) return;
  it->second.lost = false;  // drawing into it again makes it whole
  intoSeeThrough_ = !it->second.opaque;
  intoImage_ = true;
  SDL_SetRenderTarget(renderer_, it->second.texture);
}

void SdlRenderer::setOrigin(int x, int y) {
  originX_ = x, originY_ = y;
  setViewport(viewportX_, viewportY_, viewportW_ > 0 ? viewportW_ : surfaceW_, viewportH_ > 0 ? viewportH_ : surfaceH_);
}

void SdlRenderer::setViewport(int x, int y, int w, int h) {
  viewportX_ = x, viewportY_ = y, viewportW_ = w, viewportH_ = h;
  // SDL adds the viewport's corner to whole-pixel positions, so a shifted target gets the very
  // pixels the surface would.
  SDL_Rect r{x - originX_, y - originY_, w, h};
  SDL_RenderSetViewport(renderer_, &r);
  applyClip();
}

void SdlRenderer::setClip(const RectI* rect) {
  clipped_ = rect != nullptr;
  if (rect) clip_ = *rect;
  applyClip();
}

// SDL measures the clip from the viewport's corner; ours is in surface pixels.
void SdlRenderer::applyClip() {
  if (!clipped_) return (void)SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect r{clip_.x - viewportX_, clip_.y - viewportY_, clip_.w, clip_.h};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::blendFor(SDL_Texture* texture, bool opaque, std::uint8_t alpha) {
  const SDL_BlendMode mode = opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (texture)
    SDL_SetTextureBlendMode(texture, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
}

void SdlRenderer::clear(Rgba c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  if (!clipped_) return (void)SDL_RenderClear(renderer_);
  // SDL's clear ignores the clip; a plain fill of the clip does the same within it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Rect r{clip_.x - viewportX_, clip_.y - viewportY_, clip_.w, clip_.h};
  SDL_RenderFillRect(renderer_, &r);
}

void SdlRenderer::fillRect(const RectF& rect, Rgba c) {
  if (record_) draws_.push_back({0, rect});
  // A see-through image keeps the fill's own coverage, which only SDL's fill works out.
  if (software_ && !intoSeeThrough_ && c.a > 0 && c.a < 255) return blendFill(rect, c);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  blendFor(nullptr, true, c.a);
  const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &r);
}

// SDL blends a see-through fill pixel by pixel, where a tile of the colour is blended many pixels
// at a time: the fill is laid as tiles, only over the part the clip lets through.
void SdlRenderer::blendFill(const RectF& rect, Rgba c) {
  // Whole pixels as SDL takes them, within the viewport and the clip (both in viewport terms).
  SDL_Rect area{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w), static_cast<int>(rect.h)};
  if (!visibleArea(area) || blendIntoPixels(area, c)) return;
  const std::uint32_t key = static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b;
  SDL_Texture*& tile = fillTiles_[key];
  if (!tile) {
    if (fillTiles_.size() > kFillTiles) {  // a few colours are used at a time; start again
      for (auto& [k, t] : fillTiles_)
        if (k != key && t) SDL_DestroyTexture(t);
      std::erase_if(fillTiles_, [key](const auto& e) { return e.first != key; });
    }
    tile = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kFillTile, kFillTile);
    if (!tile) return;
    const std::vector<Uint32> pixels(kFillTile * kFillTile, 0xff000000u | key);
    SDL_UpdateTexture(tile, nullptr, pixels.data(), kFillTile * 4);
  }
  SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(tile, c.a);
  for (int y = area.y; y < area.y + area.h; y += kFillTile)
    for (int x = area.x; x < area.x + area.w; x += kFillTile) {
      const SDL_Rect dst{x, y, std::min(kFillTile, area.x + area.w - x), std::min(kFillTile, area.y + area.h - y)};
      const SDL_Rect src{0, 0, dst.w, dst.h};
      SDL_RenderCopy(renderer_, tile, &src, &dst);
    }
}

// Where the pixels drawn into are plain memory (the window in software, the headless surface), the
// colour is laid over them directly, several pixels at a time, as SDL's blitter would have.
bool SdlRenderer::blendIntoPixels(const SDL_Rect& area, Rgba c) {
#ifdef __SSE2__
  if (intoImage_ || appSurface_ || !software_) return false;
  SDL_RenderFlush(renderer_);  // what was asked before is drawn first
  SDL_Surface* s = surface_ ? surface_ : SDL_GetWindowSurface(window_);
  if (!s || s->format->BytesPerPixel != 4) return false;
  SDL_Rect at{area.x + viewportX_ - originX_, area.y + viewportY_ - originY_, area.w, area.h};
  const SDL_Rect whole{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&at, &whole, &at)) return true;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  const SDL_PixelFormat* f = s->format;
  auto* pixels = static_cast<std::uint32_t*>(s->pixels) + static_cast<long>(at.y) * (s->pitch / 4) + at.x;
  blendInPlace(pixels, s->pitch / 4, at.w, at.h, SDL_MapRGB(f, c.r, c.g, c.b), f->Rmask | f->Gmask | f->Bmask, c.a,
               f->Amask);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return true;
#else
  (void)area, (void)c;
  return false;
#endif
}

// A picture drawn at its own size over plain memory is laid in here, to the pixels SDL's blitters
// give, where the picture's own pixels can be read (a streaming texture) and the surface is laid
// out as most windows are: a faded or tinted one, which SDL blends a pixel at a time, one with an
// alpha of its own, which SDL blends a pixel at a time too, and an opaque one, copied row by row.
// False where SDL is to draw it.
bool SdlRenderer::blendPictureIntoPixels(SDL_Texture* texture, bool opaque, const SDL_Rect& source, int x, int y,
                                         Rgba tint) {
#ifdef __SSE2__
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  const bool copied = opaque && !tinted;
  if ((opaque && tinted && tint.a == 255) || intoImage_ || appSurface_ || !software_) return false;
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING) return false;
  SDL_Surface* s = surface_ ? surface_ : SDL_GetWindowSurface(window_);
  if (!s || s->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(s)) return false;
  if (copied ? format != SDL_PIXELFORMAT_RGB888 : format != SDL_PIXELFORMAT_ARGB8888) return false;
  // Cut as SDL cuts a copy: whole pixels from the viewport's corner, the source to the picture, the
  // destination to the clip within the viewport.
  SDL_Rect from = source;
  SDL_Rect at{x + viewportX_ - originX_, y + viewportY_ - originY_, source.w, source.h};
  if (from.x < 0) from.w += from.x, at.x -= from.x, from.x = 0;
  if (from.y < 0) from.h += from.y, at.y -= from.y, from.y = 0;
  from.w = std::min(from.w, tw - from.x), from.h = std::min(from.h, th - from.y);
  SDL_Rect bounds{viewportX_ - originX_, viewportY_ - originY_, viewportW_ > 0 ? viewportW_ : surfaceW_,
                  viewportH_ > 0 ? viewportH_ : surfaceH_};
  if (clipped_) {
    const SDL_Rect clip{clip_.x - originX_, clip_.y - originY_, clip_.w, clip_.h};
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return true;
  }
  const SDL_Rect whole{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&bounds, &whole, &bounds)) return true;
  const int dx = std::max(0, bounds.x - at.x), dy = std::max(0, bounds.y - at.y);
  from.x += dx, from.y += dy, at.x += dx, at.y += dy, from.w -= dx, from.h -= dy;
  from.w = std::min(from.w, bounds.x + bounds.w - at.x), from.h = std::min(from.h, bounds.y + bounds.h - at.y);
  if (from.w <= 0 || from.h <= 0) return true;
  void* picture = nullptr;
  int pitch = 0;
  SDL_RenderFlush(renderer_);  // what was asked before is drawn first
  if (SDL_LockTexture(texture, &from, &picture, &pitch) != 0) return false;
  auto* pixels = static_cast<std::uint32_t*>(s->pixels) + static_cast<long>(at.y) * (s->pitch / 4) + at.x;
  const auto* rows = static_cast<const std::uint32_t*>(picture);
  if (copied) {
    for (int row = 0; row < from.h; ++row)
      std::memcpy(pixels + static_cast<long>(row) * (s->pitch / 4), rows + static_cast<long>(row) * (pitch / 4),
                  static_cast<std::size_t>(from.w) * 4);
  } else if (tinted) {
    blendPictureInPlace(pixels, s->pitch / 4, rows, pitch / 4, from.w, from.h, tint.r, tint.g, tint.b, tint.a);
  } else {
    blendOwnAlphaInPlace(pixels, s->pitch / 4, rows, pitch / 4, from.w, from.h);
  }
  SDL_UnlockTexture(texture);
  return true;
#else
  (void)texture, (void)opaque, (void)source, (void)x, (void)y, (void)tint;
  return false;
#endif
}

void SdlRenderer::drawTexture(TextureId texture, const RectI& source, const RectF& dest, double angle, float cx,
                              float cy, bool flipX, bool flipY, Rgba tint) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  SDL_Texture* t = it->second.texture;
  if (record_) draws_.push_back({texture, dest});
  SDL_Rect src{source.x, source.y, source.w, source.h};
  SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // The plain copy is far cheaper in software, where the turning copy builds a picture per call.
  const bool plain = angle == 0 && flip == 0;
  if (plain) {
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    if (source.w < 0) src = {0, 0, tw, th};
    cropToViewport(src, dst, static_cast<float>(viewportW_ > 0 ? viewportW_ : surfaceW_),
                   static_cast<float>(viewportH_ > 0 ? viewportH_ : surfaceH_));
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    // SDL draws at whole pixels, cutting the fractions off.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (SDL_Texture* kept = keptStretch(texture, it->second, src, w, h, uncut(dst, w, h))) {
      t = kept, src = {0, 0, w, h};
      dst.w = static_cast<float>(w), dst.h = static_cast<float>(h);
    }
  }
  // SDL draws at whole pixels, cutting the fractions off.
  if (plain && src.w == static_cast<int>(dst.w) && src.h == static_cast<int>(dst.h) &&
      blendPictureIntoPixels(t, it->second.opaque, src, static_cast<int>(dst.x), static_cast<int>(dst.y), tint))
    return;
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, tint.a);
  blendFor(t, it->second.opaque, tint.a);
  SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  if (plain) {
    SDL_RenderCopyF(renderer_, t, &src, &dst);
  } else {
    const SDL_FPoint centre{cx, cy};
    SDL_RenderCopyExF(renderer_, t, source.w < 0 ? nullptr : &src, &dst, angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

std::size_t SdlRenderer::scaledCopyBytes() const { return scaled_ ? scaled_->bytes() : 0; }

std::size_t SdlRenderer::textureBytes() const {
  std::size_t bytes = 0;
  int w = 0, h = 0;
  for (const auto& [id, t] : textures_)
    if (SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h) == 0) bytes += static_cast<std::size_t>(w) * h * 4;
  return bytes;
}

SDL_Texture* SdlRenderer::keptStretch(TextureId id, const Tex& texture, const SDL_Rect& src, int w, int h,
                                      bool uncut) {
  // A drawing image changes under its id, and an unsmoothed stretch is cheap already.
  if (!scaled_ || !smooth_ || texture.target || (w == src.w && h == src.h)) return nullptr;
  if (SDL_Texture* kept = scaled_->find(renderer_, id, texture.texture, src, w, h)) return kept;
  // SDL samples a stretch cut by the clip or the viewport for the part shown: only a whole one is
  // made here, sparing SDL's temporary picture.
  return uncut ? scaled_->once(renderer_, texture.texture, src, w, h) : nullptr;
}

// Whether a copy at dest, w × h whole pixels, lies wholly inside the viewport, the clip and the surface.
bool SdlRenderer::uncut(const SDL_FRect& dest, int w, int h) const {
  const SDL_Rect at{static_cast<int>(dest.x), static_cast<int>(dest.y), w, h};
  SDL_Rect area = at;
  if (!visibleArea(area)) return false;
  const SDL_Rect surface{originX_ - viewportX_, originY_ - viewportY_, surfaceW_, surfaceH_};
  return SDL_RectEquals(&area, &at) && SDL_IntersectRect(&area, &surface, &area) && SDL_RectEquals(&area, &at);
}

void SdlRenderer::drawTriangles(TextureId texture, const std::vector<Vertex>& vertices,
                                const std::vector<int>& indices) {
  if (vertices.empty()) return;
  if (record_) draws_.push_back({texture, {vertices[0].x, vertices[0].y, 0, 0}});
  auto it = texture ? textures_.find(texture) : textures_.end();
  SDL_Texture* t = it == textures_.end() ? nullptr : it->second.texture;
  if (t && software_ && !it->second.target && drawTurnedQuad(it->second, vertices, indices)) return;
  std::uint8_t alpha = 255;
  for (const auto& v : vertices) alpha = std::min(alpha, v.color.a);
  if (!texture && software_ && alpha > 0 && alpha < 255 && drawBlendedFan(vertices, indices)) return;
  blendFor(t, !texture || (t && it->second.opaque), alpha);
  if (t) SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // Vertex and SDL_Vertex share their layout: two floats, four bytes of colour, two floats.
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
  SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                     static_cast<int>(indices.size()));
}

bool SdlRenderer::drawBlendedFan(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  FanBox box;
  if (!fanBox(vertices, indices, kFanScratch, box)) return false;
  fanVertices_ = vertices;
  for (Vertex& v : fanVertices_) v.x -= static_cast<float>(box.x), v.y -= static_cast<float>(box.y);
  const std::vector<std::uint8_t>* covered =
      fanMasks_ && box.w <= kFanMask && box.h <= kFanMask ? fanMasks_->find(fanVertices_, box.w, box.h) : nullptr;
  if (!covered && !coversOnce(vertices)) return false;
  if (!fanScratch_) {
    fanScratch_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, kFanScratch, kFanScratch);
    if (!fanScratch_) return false;
    SDL_SetTextureBlendMode(fanScratch_, SDL_BLENDMODE_BLEND);
  }
  if (blendFanFromMask(covered, indices, box.x, box.y, box.w, box.h, vertices[0].color)) return true;
  layOutFan(fanVertices_, indices, box.w, box.h, nullptr);
  const SDL_Rect part{0, 0, box.w, box.h}, at{box.x, box.y, box.w, box.h};
  SDL_RenderCopy(renderer_, fanScratch_, &part, &at);
  return true;
}

// The fan's own pixels, colour and alpha as they are, over see-through ones in the scratch image;
// covered, when asked for, gets which of them it covers.
void SdlRenderer::layOutFan(const std::vector<Vertex>& corners, const std::vector<int>& indices, int w, int h,
                            std::vector<std::uint8_t>* covered) {
  SDL_Texture* into = SDL_GetRenderTarget(renderer_);
  SDL_Rect viewport, clip;
  SDL_RenderGetViewport(renderer_, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_SetRenderTarget(renderer_, fanScratch_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  const SDL_Rect part{0, 0, w, h};
  SDL_RenderFillRect(renderer_, &part);
  SDL_RenderGeometry(renderer_, nullptr, reinterpret_cast<const SDL_Vertex*>(corners.data()),
                     static_cast<int>(corners.size()), indices.data(), static_cast<int>(indices.size()));
  if (covered) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    SDL_RenderReadPixels(renderer_, &part, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    covered->resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) (*covered)[i] = pixels[i] >> 24 != 0;
  }
  SDL_SetRenderTarget(renderer_, into);
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

// A small fan already laid out once is laid out again from the pixels it covered, in a picture SDL
// blends as it would have blended the scratch image, without drawing its triangles again.
bool SdlRenderer::blendFanFromMask(const std::vector<std::uint8_t>* covered, const std::vector<int>& indices, int x,
                                   int y, int w, int h, Rgba c) {
  if (w > kFanMask || h > kFanMask) return false;
  if (!fanPixels_) {
    fanPixels_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, kFanMask, kFanMask);
    if (!fanPixels_) return false;
    SDL_SetTextureBlendMode(fanPixels_, SDL_BLENDMODE_BLEND);
  }
  if (!fanMasks_) fanMasks_ = std::make_unique<FanMasks>();
  if (!covered) {
    std::vector<Vertex> white = fanVertices_;
    for (Vertex& v : white) v.color = {255, 255, 255, 255};
    std::vector<std::uint8_t> laid;
    layOutFan(white, indices, w, h, &laid);
    fanMasks_->keep(fanVertices_, w, h, std::move(laid));
    covered = fanMasks_->find(fanVertices_, w, h);
    if (!covered) return false;
  }
  const SDL_Rect part{0, 0, w, h}, at{x, y, w, h};
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(fanPixels_, &part, &locked, &pitch) != 0) return false;
  const std::uint32_t pixel = static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
                              static_cast<std::uint32_t>(c.g) << 8 | c.b;
  for (int row = 0; row < h; ++row) {
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) + static_cast<long>(row) * pitch);
    const std::uint8_t* in = covered->data() + static_cast<std::size_t>(row) * w;
    for (int col = 0; col < w; ++col) out[col] = in[col] ? pixel : 0;
  }
  SDL_UnlockTexture(fanPixels_);
  SDL_RenderCopy(renderer_, fanPixels_, &part, &at);
  return true;
}

bool SdlRenderer::drawTurnedQuad(const Tex& texture, const std::vector<Vertex>& vertices,
                                 const std::vector<int>& indices) {
  TurnedQuad quad;
  if (!asTurnedQuad(vertices, indices, quad)) return false;
  const PixelBox box = boxOf(quad);
  SDL_Rect area{box.x, box.y, box.w, box.h};
  if (!visibleArea(area)) return true;
  int w = 0, h = 0;
  SDL_QueryTexture(texture.texture, nullptr, nullptr, &w, &h);
  SDL_Texture* scratch = turnScratch(area.w, area.h);
  void *from = nullptr, *to = nullptr;
  int fromPitch = 0, toPitch = 0;
  const SDL_Rect part{0, 0, area.w, area.h};
  if (!scratch || SDL_LockTexture(texture.texture, nullptr, &from, &fromPitch) != 0) return false;
  if (SDL_LockTexture(scratch, &part, &to, &toPitch) != 0) {
    SDL_UnlockTexture(texture.texture);
    return false;
  }
  drawTurned(quad, static_cast<const std::uint32_t*>(from), w, h, fromPitch / 4, texture.opaque,
             {area.x, area.y, area.w, area.h}, static_cast<std::uint32_t*>(to), toPitch / 4);
  SDL_UnlockTexture(scratch);
  SDL_UnlockTexture(texture.texture);
  SDL_SetTextureColorMod(scratch, quad.color.r, quad.color.g, quad.color.b);
  SDL_SetTextureAlphaMod(scratch, quad.color.a);
  SDL_RenderCopy(renderer_, scratch, &part, &area);
  return true;
}

// Grown, never shrunk: one image serves every turned picture, SDL finishing each copy before the
// image is written again.
SDL_Texture* SdlRenderer::turnScratch(int w, int h) {
  if (turnScratch_ && w <= turnScratchW_ && h <= turnScratchH_) return turnScratch_;
  if (turnScratch_) SDL_DestroyTexture(turnScratch_);
  turnScratchW_ = std::max(w, turnScratchW_), turnScratchH_ = std::max(h, turnScratchH_);
  turnScratch_ = SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, turnScratchW_, turnScratchH_);
  if (turnScratch_) SDL_SetTextureBlendMode(turnScratch_, SDL_BLENDMODE_BLEND);
  else turnScratchW_ = turnScratchH_ = 0;
  return turnScratch_;
}

// Cuts area (viewport terms) to what the viewport and the clip let through; false when nothing is left.
bool SdlRenderer::visibleArea(SDL_Rect& area) const {
  const SDL_Rect view{0, 0, viewportW_ > 0 ? viewportW_ : surfaceW_, viewportH_ > 0 ? viewportH_ : surfaceH_};
  if (!SDL_IntersectRect(&area, &view, &area)) return false;
  if (!clipped_) return true;
  const SDL_Rect clip{clip_.x - viewportX_, clip_.y - viewportY_, clip_.w, clip_.h};
  return SDL_IntersectRect(&area, &clip, &area);
}

void SdlRenderer::present() {
  if (appSurface_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const float s = std::min(float(outputWidth()) / surfaceW_, float(outputHeight()) / surfaceH_);
    SDL_FRect dst{(outputWidth() - surfaceW_ * s) / 2, (outputHeight() - surfaceH_ * s) / 2, surfaceW_ * s,
                  surfaceH_ * s};
    SDL_RenderCopyF(renderer_, appSurface_, nullptr, &dst);
  }
  if (!surface_) SDL_RenderPresent(renderer_);
  if (appSurface_) bindAppSurface();
  if (scaled_) scaled_->nextFrame();
  kept_ = software_ || appSurface_;
}

void SdlRenderer::present(const std::vector<RectI>& changed) {
  // Only a window drawn in memory can show a part of itself; the others show a whole frame.
  if (surface_ || appSurface_ || !software_ || !window_) return present();
  SDL_RenderFlush(renderer_);
  std::vector<SDL_Rect> rects;
  for (const auto& r : changed) rects.push_back({r.x, r.y, r.w, r.h});
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  kept_ = true;
  if (scaled_) scaled_->nextFrame();
}

Image SdlRenderer::readSurface() {
  Image out;
  bindAppSurface();
  SDL_RenderSetViewport(renderer_, nullptr);
  out.w = surfaceW_, out.h = surfaceH_;
  out.pixels.resize(static_cast<size_t>(out.w) * out.h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.w * 4) != 0)
    return {};
  return out;
}

void SdlRenderer::readAhead(std::unique_ptr<ImagePrefetch> ahead) { ahead_ = std::move(ahead); }

// Headless runs (tests, scripted screenshots) wait for the read, so every frame is the same whatever
// the threads' timing; a window does not wait, it draws the picture a frame later.
bool SdlRenderer::readingAhead(const std::string& path) const {
  if (!ahead_) return false;
  if (!surface_) return ahead_->pending(path);
  ahead_->finish(path);
  return false;
}

std::size_t SdlRenderer::readAheadHeld() const { return ahead_ ? ahead_->held() : 0; }

void SdlRenderer::readAhead(std::vector<std::string> paths) {
#ifndef __EMSCRIPTEN__  // no threads in the browser build
  if (!ahead_ && paths.empty()) return;
  if (!ahead_) ahead_ = std::make_unique<ImagePrefetch>();
  ahead_->want(std::move(paths));
#endif
}

bool SdlRenderer::loadImage(const std::string& path, Image& out) {
  if (ahead_ && ahead_->take(path, out)) return true;
  return readPicture(path, out);
}

bool SdlRenderer::loadFrames(const std::string& path, int n, std::vector<Image>& frames) {
  frames.clear();
  Image whole;
  if (!loadImage(path, whole)) return false;
  const bool even = n > 0 && whole.w % n == 0;
  for (int f = 0; even && f < n; ++f) frames.push_back(columnsOf(whole, f * (whole.w / n), whole.w / n));
  return even;
}

bool SdlRenderer::savePng(const Image& image, const std::string& path) {
  return writePng(image, path);
}

bool SdlRenderer::saveJpeg(const Image& image, const std::string& path, int quality) {
  return writeJpeg(image, path, quality);
}

TTF_Font* SdlRenderer::font(const TextStyle& style) {
  const TextLibrary* ttf = TextLibrary::open();
  if (!ttf) return nullptr;
  const auto key = std::make_tuple(style.size, style.bold, style.italic);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUse = ++fontUses_;
    return it->second.font;
  }
  if (fonts_.size() >= kFonts) {
    const auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                         [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    ttf->closeFont(oldest->second.font);
    fonts_.erase(oldest);
  }
  const char* file = style.bold ? (style.italic ? "Andika-BoldItalic.ttf" : "Andika-Bold.ttf")
                                : (style.italic ? "Andika-Italic.ttf" : "Andika-Regular.ttf");
  TTF_Font* f = ttf->openFont((std::string(ABC_FONT_DIR) + "/" + file).c_str(), style.size);
  if (f) fonts_[key] = {f, ++fontUses_};
  return f;
}

bool SdlRenderer::renderText(const std::string& utf8, const TextStyle& style, Image& out) {
  if (utf8.empty() || style.size <= 0) return false;
  TTF_Font* f = font(style);
  if (!f) return false;
  const TextLibrary* ttf = TextLibrary::open();  // open: the font came from it
  SDL_Surface* s = style.maxWidth > 0 ? ttf->renderWrapped(f, utf8.c_str(), {255, 255, 255, 255},
                                                           static_cast<Uint32>(style.maxWidth))
                                      : ttf->render(f, utf8.c_str(), {255, 255, 255, 255});
  if (!s) return false;
  out = imageOf(s);
  SDL_FreeSurface(s);
  return out.w > 0;
}

}  // namespace platform::sdl
