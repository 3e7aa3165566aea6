// obj_carouselButton: one letter card of the carousel. Its size follows its distance from the centre;
// it shows the letter in colour when open and in grey when locked, the play badge when it rests at
// the centre, and turns from grey to colour when its letter has just been opened.
#pragma once
#include <string>

#include "engine/entity.h"

namespace menu {

class obj_carouselButton : public engine::Entity {
 public:
  static constexpr double kDepth = 100;
  static constexpr double kMinScale = 0.25, kMaxScale = 0.75;
  static constexpr int kRefresh = 0;                         // user event
  static constexpr int kStartUnlock = 0, kRefreshLater = 1;  // timers

  explicit obj_carouselButton(int index) : realID(index), letterID(index) {}

  int realID;
  int letterID;
  bool isUnlocked = false;
  std::string letterSpr;
  bool showPlay = false;
  double playScale = 0;
  double minSprScale = kMinScale, maxSprScale = kMaxScale;
  double letterXScale = 1, letterYScale = 1;
  bool doFadeOut = false, doFadeIn = false;

  void onCreate() override;
  void onTimer(int index) override;
  void onUser(int index) override;
  void onEndStep() override;
  void onDraw() override;

  double cardScale() const { return xscale; }

 private:
  void refresh();
  void stepUnlock();
};

}  // namespace menu
