#include "menu/windows/exit_window_quit_button.h"

#include "audio/sound_playback.h"
#include "engine/game.h"
#include "progress/progress_store.h"

namespace menu {

namespace {
constexpr int kAnswered = -1;
constexpr int kEnd = 0;
}  // namespace

void exitWindowQuitButton::onCreate() { setSprite("spr_quit_button"); }

void exitWindowQuitButton::onPressed() {
  auto& g = game();
  if (leaving_) return;  // one farewell is enough, and the counter counts one leaving
  leaving_ = true;
  auto& progress = progress::gameProgress(g);
  if (progress.getInt("exit") != kAnswered) progress.set("exit", progress.getInt("exit") + 1);
  g.audio().stopAll();  // the child is leaving: the farewell speaks alone, as the window's own leave
  setTimer(kEnd, audio::playSound(g, "bye_bye_come_back_soon"));
  progress::saveSettings(g);
}

void exitWindowQuitButton::onTimer(int index) {
  if (index != kEnd) return;
  progress::saveSettings(game());
  game().end();
}

}  // namespace menu
