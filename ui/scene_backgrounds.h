// The decorative backgrounds of the game scenes, each covering the whole view behind everything.
#pragma once
#include <cstddef>
#include <iterator>

#include "display/background.h"

namespace ui {

// The backdrops differ only by a row of kBackdrops; each row has a type name, so that a scene and a
// test find it.
struct BackdropRow {
  const char* sprite;
  const char* absentFrom;  // a scene that shows none of it (it goes at once), nullptr for none
};

inline constexpr BackdropRow kBackdrops[] = {
    {"spr_background_learn", "configurationRoom"},  // the course, the guess game, the language load, the corner
    {"spr_background_play", nullptr},               // the outline game
    {"spr_background_review", nullptr},             // the review room
};

class sceneBackdrop : public display::background {
 public:
  static constexpr double kDepth = 10000;
  explicit sceneBackdrop(std::size_t row) : row_(row) {}
  void onCreate() override;
  void drawBackground() override;
  const BackdropRow& row() const { return kBackdrops[row_]; }

 private:
  std::size_t row_;
};

template <std::size_t Row>
class backdropOf final : public sceneBackdrop {
 public:
  static_assert(Row < std::size(kBackdrops));
  backdropOf() : sceneBackdrop(Row) {}
};

using BackgroundLearn_2 = backdropOf<0>;
using BackgroundPlay = backdropOf<1>;
using BackgroundReview = backdropOf<2>;

class backgroundPlayBird : public engine::Entity {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  int frame_ = 0;
};

}  // namespace ui
