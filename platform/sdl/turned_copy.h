// A turned picture for SDL's software renderer. SDL maps each textured triangle by testing every
// pixel of the triangle's box, with two divisions per pixel inside: a turned sprite (two triangles)
// walks its box twice. Here each row's span is worked out once and walked with fixed-point steps
// back into the picture, into a see-through image of the box that is then blended as one copy.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/renderer.h"

namespace platform::sdl {

// Two triangles making a parallelogram whose corners map to the corners of an upright part of the
// picture: what a turned, stretched or mirrored sprite is drawn as.
struct TurnedQuad {
  float x[4], y[4];  // the corners, in drawing coordinates
  float u0, v0, u1, v1;  // the picture's part, as fractions of its size, at corners 0 and 2
  Rgba color;
};

// The quad the vertices and indices draw, when they draw one (corners in order, the triangles
// 0 1 2 and 0 2 3, one colour) and it is not degenerate.
bool asTurnedQuad(const std::vector<Vertex>& vertices, const std::vector<int>& indices, TurnedQuad& out);

// Whole pixels of drawing coordinates.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

PixelBox boxOf(const TurnedQuad& q);

// Fills `box` (a part of the quad's box, in drawing coordinates) into out (box.w × box.h pixels, rows
// `outPitch` words apart): each pixel whose centre falls in the quad takes the picture's pixel under
// it (nearest), every other one is see-through. `opaque` pictures' pixels are made fully covered.
// The picture's pixels and `out` are in the same four-byte layout, alpha in the top byte.
void drawTurned(const TurnedQuad& q, const std::uint32_t* picture, int pictureW, int pictureH, int picturePitch,
                bool opaque, const PixelBox& box, std::uint32_t* out, int outPitch);

}  // namespace platform::sdl
