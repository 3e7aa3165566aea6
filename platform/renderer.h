// The drawing surface the runtime draws into: textures, triangles, targets.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// A CPU-side picture, 0xAABBGGRR little-endian words (bytes R, G, B, A in memory).
struct Image {
  int w = 0, h = 0;
  std::vector<std::uint32_t> pixels;
  std::uint8_t alphaAt(int x, int y) const { return static_cast<std::uint8_t>(pixels[y * w + x] >> 24); }
};

struct Vertex {
  float x = 0, y = 0;
  Rgba color;
  float u = 0, v = 0;
};

struct RectI {
  int x = 0, y = 0, w = 0, h = 0;
};
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
};

using TextureId = int;  // 0 is "no texture"

// Text style codes: bit 0 bold, bit 1 italic; other bits are free for callers.
struct TextStyle {
  int size = 24;
  bool bold = false;
  bool italic = false;
  int maxWidth = 0;  // wrap width in pixels, 0 for no wrapping
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Size of what is presented, in pixels.
  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;
  // The application surface everything is drawn into before it reaches the screen.
  virtual void resizeSurface(int w, int h) = 0;
  virtual int surfaceWidth() const = 0;
  virtual int surfaceHeight() const = 0;

  virtual TextureId createTexture(const Image& image) = 0;
  virtual TextureId createTarget(int w, int h) = 0;  // an off-screen drawing image
  // One laid out as the surface is, every pixel of it to be drawn: copied back without blending.
  virtual TextureId createOpaqueTarget(int w, int h) = 0;
  virtual void destroyTexture(TextureId id) = 0;
  virtual bool textureValid(TextureId id) const = 0;  // false once lost or destroyed
  // Changes whenever a texture may have become unusable (destroyed or lost): a texture found valid
  // stays valid while it does not change.
  virtual std::uint64_t textureEpoch() const = 0;
  virtual bool textureSize(TextureId id, int& w, int& h) const = 0;
  virtual bool textureOpaque(TextureId id) const = 0;  // every pixel fully covered

  // Draw into an off-screen image (0 returns to the application surface).
  virtual void setTarget(TextureId target) = 0;
  virtual void setViewport(int x, int y, int w, int h) = 0;
  // Where the target's corner lies on the surface: a target holding a part of the surface is drawn
  // into in surface coordinates (viewports and clips included).
  virtual void setOrigin(int x, int y) = 0;
  virtual void setSmoothing(bool on) = 0;
  // Limits drawing to a rectangle of the application surface (null: no limit).
  virtual void setClip(const RectI* rect) = 0;

  virtual void clear(Rgba color) = 0;
  // Opaque colours and pictures replace what is under them; the others are blended.
  virtual void fillRect(const RectF& rect, Rgba color) = 0;
  // A rectangle of a texture onto a rectangle of the target, rotated clockwise about (cx, cy)
  // measured from the destination's top-left corner.
  virtual void drawTexture(TextureId texture, const RectI& source, const RectF& dest, double angle,
                           float cx, float cy, bool flipX, bool flipY, Rgba tint) = 0;
  // Triangles, optionally textured; indices may be empty for a plain triangle list.
  virtual void drawTriangles(TextureId texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) = 0;
  virtual void present() = 0;
  // Shows only these rectangles of the application surface; the rest is as last shown.
  virtual void present(const std::vector<RectI>& changed) = 0;
  // Whether the application surface still holds the last frame drawn into it, so that only what
  // changed needs drawing again. False after a resize, an uncovered window or a lost device.
  virtual bool frameKept() const = 0;

  // Reads back the application surface.
  virtual Image readSurface() = 0;

  virtual bool loadImage(const std::string& path, Image& out) = 0;
  // The picture files soon asked for, read meanwhile where the renderer can (a thread); loadImage
  // takes them from there. Ones read ahead before and not among them are let go.
  virtual void readAhead(std::vector<std::string> /*paths*/) {}
  virtual bool readingAhead(const std::string& /*path*/) const { return false; }  // loadImage would wait
  // A picture of n frames of equal width side by side, cut into its frames as it is read.
  virtual bool loadFrames(const std::string& path, int n, std::vector<Image>& frames) = 0;
  virtual bool savePng(const Image& image, const std::string& path) = 0;
  // Lossy but several times faster to read: for opaque pictures without sharp detail.
  virtual bool saveJpeg(const Image& image, const std::string& path, int quality) = 0;
  virtual bool renderText(const std::string& utf8, const TextStyle& style, Image& out) = 0;
};

}  // namespace platform
