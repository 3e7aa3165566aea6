// A CPU painter for generated art: anti-aliased shapes and text into an Image, once, at load time.
#pragma once
#include <string>

#include "platform/renderer.h"

namespace art {

class Canvas {
 public:
  Canvas(int w, int h);
  explicit Canvas(platform::Image image) : img_(std::move(image)) {}

  int width() const { return img_.w; }
  int height() const { return img_.h; }
  platform::Image& image() { return img_; }
  platform::Image take() { return std::move(img_); }

  void clear(platform::Rgba c);
  void circle(double cx, double cy, double r, platform::Rgba c);
  void ring(double cx, double cy, double r, double width, platform::Rgba c);
  void roundRect(double x, double y, double w, double h, double radius, platform::Rgba c);
  // A vertical gradient inside a rounded rectangle.
  void roundRectGradient(double x, double y, double w, double h, double radius, platform::Rgba top,
                         platform::Rgba bottom);
  void line(double x1, double y1, double x2, double y2, double width, platform::Rgba c);
  void polygon(const double* xy, int points, platform::Rgba c);
  // Blends another image onto this one with its top-left at (x, y), tinted.
  void blit(const platform::Image& src, int x, int y, platform::Rgba tint = {255, 255, 255, 255});
  // Blends a scaled copy of another image into the rectangle (x, y, w, h).
  void blitScaled(const platform::Image& src, double x, double y, double w, double h,
                  platform::Rgba tint = {255, 255, 255, 255});
  // Text rendered by the platform (white glyphs), tinted and centred on (cx, cy).
  bool text(platform::Renderer& r, const std::string& utf8, int size, bool bold, double cx, double cy,
            platform::Rgba c, int maxWidth = 0);
  // Blends one pixel with a colour at a coverage of 0..1 (for painters of their own shapes).
  void blendPixel(int x, int y, platform::Rgba c, double coverage) { blend(x, y, c, coverage); }

 private:
  platform::Image img_;
  void blend(int x, int y, platform::Rgba c, double coverage);
  // Anti-aliased fill of the region where dist(x, y) <= 0 (a signed distance in pixels).
  template <class Dist>
  void fillSdf(double x0, double y0, double x1, double y1, platform::Rgba c, Dist dist);
};

}  // namespace art
