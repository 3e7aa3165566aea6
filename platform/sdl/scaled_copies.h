// Stretched copies of pictures kept at the size they are drawn, for SDL's software renderer: there a
// smoothed stretch with blending builds two temporary pictures per draw, where a kept copy is one
// plain blend. Only a copy asked for again on a later frame is kept, so a size that changes every
// frame (a glide) costs nothing extra; the kept ones are bounded in bytes, the oldest going first.
// Sizes seen once wait in a small set of their own, so many seen once and never again (pictures cut
// at an edge) neither crowd the kept copies out nor slow their lookups.
// A copy drawn within the last keepFrames frames is not put out for a new one: sizes coming round
// in a cycle longer than the budget (glides to and fro) then find a steady part of them kept, where
// putting out the oldest would make and drop a copy for every draw and keep none.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <tuple>

#include <SDL.h>

namespace platform::sdl {

class ScaledCopies {
 public:
  explicit ScaledCopies(std::size_t budgetBytes, std::uint64_t keepFrames = 0)
      : budget_(budgetBytes), keepFrames_(keepFrames) {}
  ~ScaledCopies() { clear(); }
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The part src of texture (its id is id) stretched to w × h, or null where it is not kept (yet)
  // or the texture's pixels cannot be read (it is not a streaming one). The copy is a streaming
  // texture too; the renderer's target, viewport and clip are left as they are.
  SDL_Texture* find(SDL_Renderer* renderer, int id, SDL_Texture* texture, const SDL_Rect& src, int w, int h);
  // A size not kept: stretched the same way into a scratch texture (its top left w × h), which
  // the next call overwrites; null where the pixels cannot be read or the size is too big.
  SDL_Texture* once(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, int w, int h);
  void nextFrame() { ++frame_; }
  void forget(int id);  // the picture is gone or changed
  void clear();
  std::size_t bytes() const { return bytes_; }

 private:
  using Key = std::tuple<int, int, int, int, int, int, int>;  // id, source x y w h, size w h
  struct Entry;
  using Entries = std::map<Key, Entry>;
  struct Entry {
    SDL_Texture* scaled = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
    std::list<Entries::iterator>::iterator age;
  };
  std::size_t budget_, bytes_ = 0;
  std::uint64_t keepFrames_;
  std::uint64_t frame_ = 1;
  Entries entries_;
  std::list<Entries::iterator> ages_;  // least recently used first
  static constexpr std::size_t kMaxEntries = 512;
  struct Sighting;
  using Sightings = std::map<Key, Sighting>;
  struct Sighting {
    std::uint64_t frame = 0;
    std::list<Sightings::iterator>::iterator age;
  };
  Sightings seen_;                          // sizes seen once so far
  std::list<Sightings::iterator> seenAges_;  // oldest first
  static constexpr std::size_t kMaxSightings = 256;

  SDL_Texture* scratch_ = nullptr;
  int scratchW_ = 0, scratchH_ = 0;
  Uint32 scratchFormat_ = 0;

  static bool readable(SDL_Texture* texture, Uint32& format);
  static bool stretch(SDL_Texture* texture, const SDL_Rect& src, SDL_Texture* into, int w, int h);
  SDL_Texture* make(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, int w, int h);
  void drop(Entries::iterator it);
  void unsee(Sightings::iterator it);
  // True where key was seen on an earlier frame (it is then no longer a first sighting).
  bool seenBefore(const Key& key);
  bool makeRoom(std::size_t bytes);  // false where only copies drawn lately could go
};

}  // namespace platform::sdl
