// The renderer over SDL2: a window's renderer, or a software one over a plain surface (headless).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class ScaledCopies;
class FanMasks;
class ImagePrefetch;
class PageWarmer;

struct DrawRecord {  // kept when recording, for tests
  TextureId texture;
  RectF dest;
};

class SdlRenderer : public Renderer {
 public:
  // Draws into the window, accelerated when a real GPU is there, in software otherwise.
  SdlRenderer(SDL_Window* window, bool forceSoftware);
  // True where the GPU would be emulated on the processor: the window then gets SDL's software path.
  static bool noGpu();
  // Draws into a surface of its own: no window, no display needed.
  SdlRenderer(int width, int height);
  ~SdlRenderer() override;

  bool ok() const { return renderer_ != nullptr; }
  std::string driverName() const;
  void recordDraws(bool on) { record_ = on; }
  const std::vector<DrawRecord>& draws() const { return draws_; }
  void clearDraws() { draws_.clear(); }
  std::size_t scaledCopyBytes() const;  // what the kept stretched copies hold
  std::size_t textureBytes() const;  // what every texture and off-screen image holds (counted by the bench)
  std::size_t textureCount() const { return textures_.size(); }
  std::size_t fontCount() const { return fonts_.size(); }
  void targetsReset();  // every off-screen image's content is gone
  void frameLost() { kept_ = false; }  // the window was uncovered or resized: draw it all again
  // Pictures read ahead are taken from there when asked for.
  void readAhead(std::unique_ptr<ImagePrefetch> ahead);
  void readAhead(std::vector<std::string> paths) override;
  bool readingAhead(const std::string& path) const override;
  std::size_t readAheadHeld() const;  // pictures read ahead (or being read) and not asked for yet

  int outputWidth() const override;
  int outputHeight() const override;
  void resizeSurface(int w, int h) override;
  int surfaceWidth() const override { return surfaceW_; }
  int surfaceHeight() const override { return surfaceH_; }

  TextureId createTexture(const Image& image) override;
  TextureId createTarget(int w, int h) override;
  TextureId createOpaqueTarget(int w, int h) override;
  void destroyTexture(TextureId id) override;
  bool textureValid(TextureId id) const override;
  std::uint64_t textureEpoch() const override { return epoch_; }
  bool textureSize(TextureId id, int& w, int& h) const override;
  bool textureOpaque(TextureId id) const override;

  void setTarget(TextureId target) override;
  void setViewport(int x, int y, int w, int h) override;
  void setOrigin(int x, int y) override;
  void setSmoothing(bool on) override { smooth_ = on; }
  void setClip(const RectI* rect) override;
  void clear(Rgba color) override;
  void fillRect(const RectF& rect, Rgba color) override;
  void drawTexture(TextureId texture, const RectI& source, const RectF& dest, double angle, float cx, float cy,
                   bool flipX, bool flipY, Rgba tint) override;
  void drawTriangles(TextureId texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) override;
  void present() override;
  void present(const std::vector<RectI>& changed) override;
  bool frameKept() const override { return kept_; }
  Image readSurface() override;

  bool loadImage(const std::string& path, Image& out) override;
  bool loadFrames(const std::string& path, int n, std::vector<Image>& frames) override;
  bool savePng(const Image& image, const std::string& path) override;
  bool saveJpeg(const Image& image, const std::string& path, int quality) override;
  bool renderText(const std::string& utf8, const TextStyle& style, Image& out) override;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless output
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* appSurface_ = nullptr;  // only when the surface differs from the output size
  int surfaceW_ = 0, surfaceH_ = 0;
  int viewportX_ = 0, viewportY_ = 0, viewportW_ = 0, viewportH_ = 0;
  int originX_ = 0, originY_ = 0;
  bool intoSeeThrough_ = false;  // drawing into an off-screen image with see-through pixels
  bool intoImage_ = false;       // drawing into an off-screen image
  bool clipped_ = false;
  RectI clip_;
  bool smooth_ = true;
  std::uint32_t opaqueFormat_ = 0;  // the layout opaque pictures are kept in, when not the usual one
  bool software_ = false;  // the surface is plain memory that keeps its pixels between frames
  bool kept_ = false;
  bool record_ = false;
  std::vector<DrawRecord> draws_;
  struct Tex {
    SDL_Texture* texture;
    bool target;
    bool lost;
    bool opaque;  // every pixel fully covered: drawn without blending
  };
  std::unordered_map<TextureId, Tex> textures_;  // looked up for every picture drawn
  std::unique_ptr<ScaledCopies> scaled_;  // software only
  std::unique_ptr<ImagePrefetch> ahead_;
  std::unique_ptr<PageWarmer> warmer_;
  std::map<std::uint32_t, SDL_Texture*> fillTiles_;  // by colour, software only
  SDL_Texture* turnScratch_ = nullptr;  // where a turned picture is laid out, software only
  int turnScratchW_ = 0, turnScratchH_ = 0;
  SDL_Texture* fanScratch_ = nullptr;  // where a see-through fan is laid out unblended, software only
  std::vector<Vertex> fanVertices_;    // its corners, moved into the scratch image
  SDL_Texture* fanPixels_ = nullptr;   // a small fan laid out again from what it covered
  std::unique_ptr<FanMasks> fanMasks_;  // the pixels small fans cover, software only
  static constexpr int kFanScratch = 128, kFanMask = 64;
  static constexpr int kFillTile = 128;
  static constexpr std::size_t kFillTiles = 8;
  TextureId next_ = 1;
  std::uint64_t epoch_ = 0;
  // Open faces by size and style, the least recently used closed beyond kFonts: each holds its
  // glyphs, and texts fitted to their boxes ask for many sizes over hours of play.
  struct OpenFont {
    TTF_Font* font;
    std::uint64_t lastUse;
  };
  std::map<std::tuple<int, bool, bool>, OpenFont> fonts_;
  std::uint64_t fontUses_ = 0;
  static constexpr std::size_t kFonts = 8;

  SDL_Texture* lookup(TextureId id) const;
  TextureId makeTarget(int w, int h, bool opaque);
  SDL_Texture* keptStretch(TextureId id, const Tex& texture, const SDL_Rect& src, int w, int h, bool uncut);
  bool uncut(const SDL_FRect& dest, int w, int h) const;
  void outputSize(int& w, int& h) const;
  void bindAppSurface();
  void applyClip();
  void blendFor(SDL_Texture* texture, bool opaque, std::uint8_t alpha);
  void blendFill(const RectF& rect, Rgba color);
  bool blendIntoPixels(const SDL_Rect& area, Rgba color);
  bool blendPictureIntoPixels(SDL_Texture* texture, bool opaque, const SDL_Rect& source, int x, int y, Rgba tint);
  bool drawTurnedQuad(const Tex& texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
  SDL_Texture* turnScratch(int w, int h);
  bool drawBlendedFan(const std::vector<Vertex>& vertices, const std::vector<int>& indices);
  void layOutFan(const std::vector<Vertex>& corners, const std::vector<int>& indices, int w, int h,
                 std::vector<std::uint8_t>* covered);
  // covered: the fan's kept mask, when it has one.
  bool blendFanFromMask(const std::vector<std::uint8_t>* covered, const std::vector<int>& indices, int x, int y, int w,
                        int h, Rgba colour);
  bool visibleArea(SDL_Rect& area) const;
  TTF_Font* font(const TextStyle& style);
};

}  // namespace platform::sdl
