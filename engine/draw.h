// Drawing helpers in scene units, through the view being drawn.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"
#include "platform/renderer.h"

namespace engine {

class Game;
class Sprite;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextLook {
  int size = 32;
  bool bold = false;
  bool italic = false;
  platform::Rgba color{0, 0, 0, 255};
  HAlign halign = HAlign::Centre;
  VAlign valign = VAlign::Middle;
  int maxWidth = 0;
};

class Draw {
 public:
  explicit Draw(Game& game) : game_(game) {}

  void sprite(const Sprite* s, int frame, double x, double y, double xscale = 1, double yscale = 1,
              double angle = 0, platform::Rgba tint = {255, 255, 255, 255}, double alpha = 1);
  // A part of a frame (left, top, w, h in sprite pixels) with its top-left at (x, y).
  void spritePart(const Sprite* s, int frame, double left, double top, double w, double h, double x,
                  double y, double xscale = 1, double yscale = 1, platform::Rgba tint = {255, 255, 255, 255},
                  double alpha = 1);
  // Any texture (an off-screen image, a text) stretched over a rectangle.
  void texture(platform::TextureId id, double x, double y, double w, double h,
               platform::Rgba tint = {255, 255, 255, 255}, double alpha = 1);
  void circle(double x, double y, double r, platform::Rgba color, double alpha = 1);
  void ring(double x, double y, double r, double width, platform::Rgba color, double alpha = 1);
  void line(double x1, double y1, double x2, double y2, double width, platform::Rgba color, double alpha = 1);
  void rect(double x1, double y1, double x2, double y2, platform::Rgba color, double alpha = 1);
  void roundRect(double x1, double y1, double x2, double y2, double radius, platform::Rgba color,
                 double alpha = 1);
  void arrow(double x1, double y1, double x2, double y2, double headSize, double width,
             platform::Rgba color, double alpha = 1);
  void text(double x, double y, const std::string& utf8, const TextLook& look, double alpha = 1);
  void polygon(const std::vector<platform::Vertex>& fan, platform::Rgba color, double alpha = 1);

  // Scene units to target pixels: (x - originX) * scale + offset. The game sets it per view.
  void setTransform(double originX, double originY, double scaleX, double scaleY, double offX, double offY);
  // Draw into an off-screen image with scene units as its pixels; end returns to the views.
  void beginTarget(platform::TextureId target);
  void endTarget();
  void setSmoothing(bool on);
  bool smoothing() const { return smooth_; }
  // The size in scene units of a text as text() draws it.
  void measureText(const std::string& utf8, const TextLook& look, double& w, double& h);
  void releaseTextCache();
  std::size_t textCacheSize() const { return textCache_.size(); }
  int drawCalls() const { return calls_; }
  void resetCount() { calls_ = 0; }

  // While recording, what is drawn onto the surface goes into the list instead; off-screen images
  // are still drawn at once.
  void record(DrawList* list) { list_ = list; }
  void beginGroup(std::uint64_t key, double depth) {
    if (list_) list_->beginGroup(key, depth);
  }
  void setViewport(const platform::RectI& port) { viewport_ = port; }

 private:
  Game& game_;
  double ox_ = 0, oy_ = 0, sx_ = 1, sy_ = 1, offx_ = 0, offy_ = 0;
  double saved_[6] = {0, 0, 1, 1, 0, 0};
  bool smooth_ = true;
  int calls_ = 0;
  DrawList* list_ = nullptr;
  platform::TextureId target_ = 0;
  platform::RectI viewport_;
  std::unordered_map<platform::TextureId, std::uint32_t> versions_;  // drawings into each off-screen image
  struct TextEntry {
    platform::TextureId texture = 0;
    int w = 0, h = 0;
    std::uint64_t lastUse = 0;
  };
  std::map<std::string, TextEntry> textCache_;
  std::uint64_t textUses_ = 0;
  const TextEntry* textTexture(const std::string& utf8, const TextLook& look, int pixelSize);
  double px(double x) const { return (x - ox_) * sx_ + offx_; }
  double py(double y) const { return (y - oy_) * sy_ + offy_; }
  std::vector<platform::Vertex> verts_;
  std::vector<int> indices_;
  void fill(platform::Rgba color, double alpha);
  void flush(platform::TextureId texture);
  bool recording() const { return list_ && target_ == 0; }
  // Whether a box of target pixels lies wholly outside the view being recorded.
  bool outsideView(double x0, double y0, double x1, double y1) const;
  std::uint32_t version(platform::TextureId id) const;
  void copy(platform::TextureId texture, const platform::RectI& source, const platform::RectF& dest, bool flipX,
            bool flipY, platform::Rgba tint);
};

}  // namespace engine
