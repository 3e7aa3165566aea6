// A see-through shape of one colour given as a fan of triangles around its first corner (a disc, a
// chevron) can be laid out unblended in a scratch image and blended once: SDL's software renderer
// otherwise makes, blends and frees a picture of its own for every triangle. No pixel lies in two
// triangles of such a fan, so both ways give the same pixels.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"

namespace platform::sdl {

// The whole pixels the fan's corners reach, in the coordinates they are given in.
struct FanBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// Whether vertices and indices make such a fan (indices 0 i i+1 in turn, every triangle turning
// the same way, the turns about the first corner making at most one round), of one colour, lying
// at or beyond the origin and within most pixels either way; box is where it lies.
bool blendedFanBox(const std::vector<Vertex>& vertices, const std::vector<int>& indices, int most, FanBox& box);
// Its two halves: the shape of the indices, the colour and the box; and the turns of the triangles.
bool fanBox(const std::vector<Vertex>& vertices, const std::vector<int>& indices, int most, FanBox& box);
bool coversOnce(const std::vector<Vertex>& vertices);

// The pixels of a fan's box it covers as SDL lays it out, one byte a pixel (non-zero: covered), kept
// by its corners measured from the box: a fading trail keeps its dots while only their alpha
// changes. Only fans found to cover each pixel once are kept, so a fan found here needs no check
// again. The least recently used go beyond kMost.
class FanMasks {
 public:
  const std::vector<std::uint8_t>* find(const std::vector<Vertex>& corners, int w, int h);
  void keep(const std::vector<Vertex>& corners, int w, int h, std::vector<std::uint8_t> covered);
  std::size_t size() const { return masks_.size(); }
  static constexpr std::size_t kMost = 256;

 private:
  struct Mask {
    std::vector<float> corners;
    int w = 0, h = 0;
    std::vector<std::uint8_t> covered;
    std::uint64_t lastUse = 0;
  };
  std::unordered_map<std::uint64_t, Mask> masks_;
  std::uint64_t uses_ = 0;
};

}  // namespace platform::sdl
