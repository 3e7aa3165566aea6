/*
 * Runs the exit question from its opening to the end of the game or the window's removal. onCreate
 * builds the dim layer and the buttons, which call back into leave() or close(). Both only set a
 * timer, and onTimer does the final work. Whatever destroys the window, onDestroy takes its
 * helpers along.
 */
#include "menu/windows/exit_window.h"

#include "art/menu_art.h"
#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "core/language_records.h"
#include "core/session.h"
#include "engine/game.h"
#include "menu/windows/exit_window_background.h"
#include "menu/windows/exit_window_buttons.h"
#include "menu/windows/exit_window_quit_button.h"
#include "progress/progress_store.h"

namespace menu {

namespace {
constexpr double kButtonDx = 90, kButtonDy = 70;
constexpr double kCrossFromRight = 45, kCrossFromTop = 50;
constexpr int kAnswered = -1;
}  // namespace

// The window's frames follow their own order (ru, en, es, pt; the no button shares en's with es):
// the records say where; a language without one shows English.
int exitWindowFrame(engine::Game& game, const std::string& code) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  // Second try: the record of the language whose content this code uses. Frame 0 is left when
  // neither has a record.
  if (!r) r = core::languageRecord(game, content::contentLanguage(game, code));
  return r ? r->frames.exitWindow : 0;
}

int exitWindowNoFrame(engine::Game& game, const std::string& code) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  if (!r) r = core::languageRecord(game, content::contentLanguage(game, code));
  return r ? r->frames.exitNo : 0;
}

void exitWindow::onCreate() {
  auto& g = game();
  setSprite("spr_exit_window");
  imageSpeed = 0;
  imageIndex = exitWindowFrame(g, core::session(g).language);
  addDimLayer(g);
  g.create<exit_btn>(x - kButtonDx, y + kButtonDy, depth() - 1);
  g.create<exit_window_no>(x + kButtonDx, y + kButtonDy, depth() - 1);
  const Box b = bounds();
  // The cross is a second exit_window_no with another picture, placed from the box and therefore
  // after setSprite.
  g.create<exit_window_no>(b.right - kCrossFromRight, b.top + kCrossFromTop, depth() + 1)->showCross();
}

void exitWindow::onDestroy() {
  auto& g = game();
  g.each<exitWindowBackground>([](exitWindowBackground& e) { e.destroy(); });
  g.each<exitWindowQuitButton>([](exitWindowQuitButton& e) { e.destroy(); });
  g.each<exit_btn>([](exit_btn& e) { e.destroy(); });
  g.each<exit_window_no>([](exit_window_no& e) { e.destroy(); });
}

void exitWindow::leave() {
  auto& g = game();
  // Must come before playSound, or it would silence the farewell too. The sound's result is the
  // wait before kLeave.
  g.audio().stopAll();
  setTimer(kLeave, audio::playSound(g, "bye_bye_come_back_soon"));
}

void exitWindow::onTimer(int index) {
  auto& g = game();
  if (index == kLeave) {
    auto& progress = progress::gameProgress(g);
    // A count of 2 becomes 3, but -1 means the rating question was answered and must stay: adding
    // one would make it 0 and start the count again.
    if (progress.getInt("exit") != kAnswered) progress.set("exit", progress.getInt("exit") + 1);
    progress::saveSettings(g);
    g.end();
  } else if (index == kRemove) {
    destroy();
  }
}

// The dim layer ignores the back key while this window is up, so the closing is left to this
// handler.
void exitWindow::onBackKey() { close(3); }

bool exitWindow::covers(double px, double py) const {
  const Box b = bounds();
  // The panel is narrower than the sprite's box at the left, right and top, but reaches its bottom
  // edge. Points on the limits count as inside.
  return px >= b.left + art::kExitPanelInset && px <= b.right - art::kExitPanelInset &&
         py >= b.top + art::kExitPanelInset && py <= b.bottom;
}

}  // namespace menu
