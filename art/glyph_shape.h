// A letter (or any short text) of the Andika font as a shape to paint with: its coverage and its
// signed distance to the edge, so generated letter art can be filled, outlined, glossed and given a
// sticker border at any width without jagged edges.
#pragma once
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace art {

class GlyphShape {
 public:
  // Renders the text bold at the given pixel size, with `margin` empty pixels on every side; an
  // empty shape when the font cannot draw it.
  static GlyphShape render(platform::Renderer& renderer, const std::string& utf8, int pixelSize, int margin);

  bool empty() const { return w_ == 0; }
  int width() const { return w_; }
  int height() const { return h_; }
  // The box of the inked pixels, in shape pixels (right and bottom exclusive).
  int inkLeft() const { return inkL_; }
  int inkTop() const { return inkT_; }
  int inkRight() const { return inkR_; }
  int inkBottom() const { return inkB_; }
  int inkWidth() const { return inkR_ - inkL_; }
  int inkHeight() const { return inkB_ - inkT_; }

  // Coverage 0..1 of a shape pixel, 0 outside the shape's image.
  double coverage(int x, int y) const;
  // Distance from the pixel's centre to the letter's edge in pixels: negative inside, positive outside.
  double distance(int x, int y) const;

 private:
  int w_ = 0, h_ = 0;
  int inkL_ = 0, inkT_ = 0, inkR_ = 0, inkB_ = 0;
  std::vector<float> coverage_;
  std::vector<float> distance_;
  void computeDistance();
};

}  // namespace art
