// exitWindowBackground: the dim layer under every window, help tip and the language list. It swallows
// the presses meant for what lies behind it and closes its overlay when tapped; closing a game
// scene's help tip for the first time in a language also starts that scene's first-time help.
#pragma once
#include "input/mtObj.h"

namespace menu {

class exitWindowBackground : public input::mtObj {
 public:
  static constexpr double kDepth = -100;
  static constexpr int kFirstTimeHelp = 0, kCloseMenuOverlay = 1, kRemoveLayers = 2;

  void onCreate() override;
  void onDestroy() override;
  void onBeginFrame() override;
  void onPressed() override;
  void onBackKey() override;
  void onTimer(int index) override;
  void onDraw() override;

 private:
  void press(bool fromBackKey);
  void followView();
};

// Creates a dim layer over the whole view (others reach it through menu::createDimLayer).
exitWindowBackground* addDimLayer(engine::Game& game);

}  // namespace menu
