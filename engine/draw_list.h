// What one frame draws onto the application surface, kept so the next frame can tell what changed.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/renderer.h"

namespace engine {

struct DrawCommand {
  enum class Kind : std::uint8_t { Fill, Copy, Triangles };
  Kind kind = Kind::Fill;
  bool smooth = true, flipX = false, flipY = false;
  bool whole = false;  // a stretched or flipped copy: clipped, it would be sampled differently
  bool opaque = false;  // replaces every pixel of its destination, whatever lies beneath
  platform::TextureId texture = 0;
  std::uint32_t version = 0;  // how often the texture had been drawn into
  platform::RectI source;
  platform::RectF dest;
  platform::Rgba color;
  std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  platform::RectI viewport;
  platform::RectI bounds;  // the surface pixels it can touch
};

// The commands one entity gave in one view, in order.
struct DrawGroup {
  std::uint64_t key = 0;
  double depth = 0;
  std::uint32_t first = 0, count = 0;
};

class DrawList {
 public:
  void clear();
  void beginGroup(std::uint64_t key, double depth);
  void fill(const platform::RectF& rect, platform::Rgba color, const platform::RectI& viewport);
  // A source of width -1 is the whole texture, of the given size.
  void copy(platform::TextureId texture, std::uint32_t version, const platform::RectI& source, int textureW,
            int textureH, const platform::RectF& dest, bool flipX, bool flipY, platform::Rgba tint, bool smooth,
            const platform::RectI& viewport, bool opaqueTexture);
  void triangles(platform::TextureId texture, std::uint32_t version, const std::vector<platform::Vertex>& vertices,
                 const std::vector<int>& indices, bool smooth, const platform::RectI& viewport);
  // A command of another list, with its vertices.
  void append(const DrawList& from, const DrawCommand& c);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  // Whether a command hides every pixel of a surface rectangle.
  static bool covers(const DrawCommand& c, const platform::RectI& rect);
  // The index of the topmost command hiding the whole rectangle, or the count of commands when none does.
  std::size_t topCover(const platform::RectI& rect) const;
  const std::vector<DrawGroup>& groups() const { return groups_; }
  // Whether a command of this list draws exactly what a command of another list draws.
  bool same(const DrawCommand& a, const DrawList& other, const DrawCommand& b) const;
  // Draws one command; the renderer's viewport is set to the command's when it differs.
  void replay(const DrawCommand& c, platform::Renderer& renderer, platform::RectI& viewport,
              bool& smooth) const;
  void swap(DrawList& other) noexcept;

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawGroup> groups_;
  std::vector<platform::Vertex> vertices_;
  std::vector<int> indices_;
  mutable std::vector<platform::Vertex> replayVertices_;
  mutable std::vector<int> replayIndices_;
  DrawCommand& push(DrawCommand c);
};

}  // namespace engine
