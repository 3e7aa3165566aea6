// exitWindow: asks whether to leave the game. Leave plays the farewell and ends the game; stay, the
// cross, the back key or a tap beside the window close it.
#pragma once
#include "engine/entity.h"

namespace menu {

class exitWindow : public engine::Entity {
 public:
  static constexpr double kDepth = -110;
  static constexpr int kLeave = 1, kRemove = 2;

  void onCreate() override;
  void onDestroy() override;
  void onTimer(int index) override;
  void onBackKey() override;
  bool tracksBackKey() const override { return true; }

  // Removes the window after the given number of frames.
  void close(int frames) { setTimer(kRemove, frames); }
  // Plays the farewell; the game ends when it has been spoken.
  void leave();
  // Whether a point lies on the window's panel.
  bool covers(double px, double py) const;
};

// The window's frame for a language: ru 0, es 2, pt 3, any other 1 (the leave button alike).
int exitWindowFrame(engine::Game& game, const std::string& code);
// The stay button's frame: ru 0, es 1, pt 2, any other 1.
int exitWindowNoFrame(engine::Game& game, const std::string& code);

}  // namespace menu
