// What lies under a picture that changes every frame (a pulse over a dimmed menu) is the same frame
// after frame: it is kept as a picture of its own, so that drawing the change again costs one copy
// and the changed commands instead of the whole stack beneath them.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

class Underlays {
 public:
  // For one rectangle (surface pixels) of a frame being drawn: when the commands at the bottom of
  // it are the ones a kept picture shows, copies that picture in and sets next to the first
  // command it does not stand for (draw those reaching into the rectangle from there). Otherwise
  // false, and the unchanged bottom is remembered, to be kept when it comes again on the next frame.
  bool draw(const DrawList& list, const std::vector<bool>& changed, const platform::RectI& rect,
            const platform::RectI& surface, platform::Renderer& r, std::size_t& next);
  void clear(platform::Renderer& r);
  int pictures() const;  // how many are kept as pictures now

 private:
  struct Kept {
    platform::RectI area;
    DrawList under;  // its commands, bottom first
    platform::TextureId picture = 0;
    std::uint64_t lastUse = 0;
  };
  std::vector<Kept> kept_;
  std::uint64_t uses_ = 0;
  static constexpr std::size_t kMost = 3;
  static constexpr int kMargin = 24;  // a pulse's next frames fall within it
  static constexpr long kLargest = 3;  // a kept picture covers at most 1 / kLargest of the surface

  // The index past the kept commands in list, or 0 when list does not draw them under the area.
  std::size_t matches(const DrawList& list, const Kept& k) const;
  bool paint(Kept& k, platform::Renderer& r);
  void remember(const DrawList& list, const std::vector<bool>& changed, const platform::RectI& rect,
                const platform::RectI& surface, platform::Renderer& r);
};

}  // namespace engine
