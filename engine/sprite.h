// Named pictures with frames, an origin and a bounding box; looked up by name.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace engine {

// One frame of a named picture, as a scene shows it.
struct Picture {
  std::string name;
  int frame = 0;
};

class Sprite {
 public:
  struct Frame {
    // The picture; once on the renderer, a sprite its library can remake keeps only the mask.
    mutable platform::Image image;
    mutable std::vector<std::uint8_t> mask;  // a bit per pixel, set where hit; kept when the pixels go
    mutable bool opaque = false;              // every pixel covered: no mask is needed
    mutable platform::TextureId texture = 0;
    mutable std::uint64_t validIn = ~std::uint64_t{0};  // the renderer's texture epoch it was last found valid in
    mutable bool unreadable = false;  // its source failed once: not asked again
  };

  std::string name;
  std::vector<Frame> frames;
  double xorigin = 0, yorigin = 0;
  // Bounding box in sprite pixels, inclusive on the left and top, exclusive on the right and bottom.
  int bboxLeft = 0, bboxTop = 0, bboxRight = 0, bboxBottom = 0;
  bool smooth = true;

  int width() const { return frames.empty() ? 0 : frames[0].image.w; }
  int height() const { return frames.empty() ? 0 : frames[0].image.h; }
  int frameCount() const { return static_cast<int>(frames.size()); }

  // Makes a sprite of the given frames (all of one size) with a full bounding box.
  static std::unique_ptr<Sprite> fromImages(std::string name, std::vector<platform::Image> images,
                                            double xorigin, double yorigin);
  // Reads the picture of one frame; false when it cannot.
  using FrameSource = std::function<bool(int frame, platform::Image& out)>;
  // A sprite of `count` frames of w x h whose pictures are read one by one, when first drawn or touched.
  static std::unique_ptr<Sprite> onDemand(std::string name, int count, int w, int h, FrameSource source);
  void centreOrigin();
  // Reads every frame whose picture is not held (for tools that keep the pictures); false when one cannot be.
  bool readAllFrames() const;
  void fitBoundingBoxToAlpha();  // shrink the box to the opaque pixels of all frames

  // Whether sprite pixel (px, py) of a frame is opaque enough to count as hit.
  bool opaqueAt(int frame, int px, int py) const;
  platform::TextureId texture(int frame, platform::Renderer& renderer) const;
  void releaseTextures(platform::Renderer& renderer) const;
  std::size_t bytesHeld(const platform::Renderer& renderer) const;  // pixels and textures

 private:
  friend class SpriteLibrary;
  class SpriteLibrary* library_ = nullptr;  // set when the library can paint it again
  FrameSource source_;
  bool readFrame(const Frame& f, int frame) const;
  static void letPixelsGo(const Frame& f, bool opaque);
  mutable std::uint64_t lastUse_ = 0;
};

// What the pictures of sprites not drawn lately may hold when a scene ends (textures and pixels).
inline constexpr std::size_t kSpriteBudgetBytes = 8u << 20;
// What the touch masks of sprites may hold then, the most recently drawn kept: a child who visits
// every scene in every alphabet would otherwise keep a mask of every picture ever shown.
inline constexpr std::size_t kMaskBudgetBytes = 1u << 20;  // a bit a pixel: 8 M pixels

// The catalogue the runtime draws from: sprites made on first use; at a scene's end the big ones
// of the scene before let their pictures go.
class SpriteLibrary {
 public:
  using Provider = std::function<std::unique_ptr<Sprite>(const std::string& name)>;
  using Logger = std::function<void(const std::string&)>;

  void setProvider(Provider provider) { provider_ = std::move(provider); }
  void setLogger(Logger logger) { log_ = std::move(logger); }
  // The file a picture's frame is read from, "" for one painted (for reading ahead).
  using FileFinder = std::function<std::string(const std::string& name, int frame)>;
  void setFileFinder(FileFinder finder) { files_ = std::move(finder); }
  // Has the renderer read the files of pictures soon shown meanwhile (ones held already are not),
  // and let go of what it read ahead before for others. They are the pictures prepareNext makes.
  void readAhead(const std::vector<Picture>& pictures, platform::Renderer& renderer);
  // Makes one of those pictures ready to draw (made, painted, on the renderer) if its file is read
  // already, for a frame with time to spare; false when none was. With quickPixels, for a frame
  // with a little time to spare: only frames of sprites made already, as many as fit in that many
  // pixels.
  bool prepareNext(platform::Renderer& renderer, std::optional<long> quickPixels = std::nullopt);
  // Counts these as just drawn, so that a trim keeps them (the pictures a scene starting shows).
  void touch(const std::vector<Picture>& pictures);
  const Sprite* find(const std::string& name);  // nullptr (logged once) when nobody can make it
  bool has(const std::string& name);
  const Sprite* made(const std::string& name) const;  // only if made already: nothing is read
  const Sprite* add(std::unique_ptr<Sprite> sprite);
  void remove(const std::string& name, platform::Renderer& renderer);
  void releaseTextures(platform::Renderer& renderer);
  std::size_t size() const { return sprites_.size(); }
  // Paints a sprite's frames again after the renderer lost its textures.
  bool repaint(const Sprite& sprite, platform::Renderer& renderer);
  // Paints one frame's pixels again for a touch, once its mask went; false when it cannot.
  bool repaintPixels(const Sprite& sprite, int frame);
  // Lets go of the pictures of all but the most recently drawn sprites that fit in the budget,
  // and of the masks of all but those that fit in the mask budget; a sprite let go keeps its size
  // and origin, is painted again when next drawn, and read or painted again when next touched.
  void trim(std::size_t budgetBytes, platform::Renderer& renderer, std::size_t maskBudgetBytes = kMaskBudgetBytes);
  std::size_t maskBytes() const;  // the touch masks held
  std::size_t bytesHeld(const platform::Renderer& renderer) const;  // pictures and textures of every sprite
  std::uint64_t nextUse() { return ++uses_; }

 private:
  Provider provider_;
  Logger log_;
  FileFinder files_;
  struct Upcoming {
    Picture picture;
    std::string path;  // its file, being read ahead; "" for one painted or read already
  };
  std::vector<Upcoming> upcoming_;  // not made ready yet
  bool quick(const Upcoming& u) const;  // only to be handed to the renderer
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
  std::map<std::string, bool, std::less<>> missing_;
  std::uint64_t uses_ = 0;
};

}  // namespace engine
