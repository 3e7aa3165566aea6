// The scene background: present in the game's scenes (scene backgrounds derive from it), it fits
// the views to the screen when it is created and again whenever the screen's size changes. On screens longer than 1.78 : 1 the two side
// bars (views 1 and 2) are filled with barColor; in view 0 the descendant draws the scene's backdrop
// in drawBackground, covering the whole of view 0, which may be taller than the scene.
#pragma once
#include "art/style.h"
#include "engine/entity.h"

namespace display {

class background : public engine::Entity {
 public:
  platform::Rgba barColor = art::style::kInk;

  // Descendants that override it call background::onCreate() first.
  void onCreate() override;
  void onBeginFrame() override;
  void onDraw() final;

 protected:
  virtual void drawBackground() { drawSelf(); }

 private:
  int fittedW_ = 0, fittedH_ = 0;
};

// Scheme one on its own: what background's creation does to the views and the application surface.
void fitViewsToDisplay(engine::Game& game);

}  // namespace display
