// obj_carouselScrollButton: one small letter of the strip under the carousel; a press brings its
// card (or, for a locked letter, the last open one) to the centre in a fast glide.
#pragma once
#include "input/mtObj.h"

namespace menu {

class obj_menuCarousel;

class obj_carouselScrollButton : public input::mtObj {
 public:
  static constexpr double kDepth = 100;
  static constexpr int kRefresh = 0;  // user event
  explicit obj_carouselScrollButton(int index) : realID(index), letterID(index) {}

  int realID;
  int letterID;
  bool isUnlocked = false;
  obj_menuCarousel* carousel = nullptr;

  void onCreate() override;
  void onTimer(int index) override;
  void onUser(int index) override;
  void onPressed() override;
  void onDraw() override;
  bool mtHit(double px, double py) const override;
  // The scale the tile is drawn at: its strip scale for a tile of the reference width.
  double drawnScale() const;
};

}  // namespace menu
