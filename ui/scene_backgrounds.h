// The decorative backgrounds of the game scenes, each covering the whole view behind everything.
#pragma once
#include <string>

#include "display/background.h"

namespace ui {

class sceneBackdrop : public display::background {
 public:
  static constexpr double kDepth = 10000;
  void onCreate() override;
  void drawBackground() override;

 protected:
  virtual const char* spriteName() const = 0;
};

// The learn-and-trace background; the settings screen, which shares the scene setup, has none.
class BackgroundLearn_2 : public sceneBackdrop {
 public:
  void onCreate() override;

 protected:
  const char* spriteName() const override { return "spr_background_learn"; }
};

class BackgroundPlay : public sceneBackdrop {
 protected:
  const char* spriteName() const override { return "spr_background_play"; }
};

class BackgroundReview : public sceneBackdrop {
 protected:
  const char* spriteName() const override { return "spr_background_review"; }
};

// The bird of the play background: it flaps and bobs through its "Main" loop.
class backgroundPlayBird : public engine::Entity {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  int frame_ = 0;
};

}  // namespace ui
