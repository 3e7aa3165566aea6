/*
 * Runs the menu's greeting, its rating offer and its way out through timers and a check at each
 * step. The greeting waits in check_hello until onStep finds neither a language list nor an exit
 * window, and its own timer then sets off the second prompt. F1 and the back key both end in
 * openExitWindow, differing only in whether a rating window stops them.
 */
#include "menu/main_menu_controller.h"

#include "analytics/send_event.h"
#include "analytics/time_helpers.h"
#include "audio/sound_playback.h"
#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "menu/windows/exit_window.h"
#include "menu/windows/rating_window.h"
#include "progress/progress_store.h"
#include "ui/menu_events.h"
#include "ui/overlays.h"

namespace menu {

namespace {
constexpr int kGreetingDelay = 30;
constexpr int kRatingEvery = 3;
constexpr int kAnswered = -1;  // "exit" once the rating window was answered
}  // namespace

void mainMenuController::onCreate() {
  // A block left set before this scene began would otherwise keep the menu's buttons dead.
  core::session(game()).isMenuButtonsBlocked = false;
  check_hello = false;
  visible = false;
  setTimer(kAllowGreeting, kGreetingDelay);
  setTimer(kRatingOffer, 1);
}

void mainMenuController::onTimer(int index) {
  auto& g = game();
  auto& s = core::session(g);
  auto& progress = progress::gameProgress(g);
  switch (index) {
    case kAllowGreeting:
      check_hello = true;
      break;
    case kGreeting:
      if (progress.getBool("sound") && !s.mainMenuHelloBabySound) {
        s.mainMenuHelloBabySound = true;
        // The value playSound returns is used as the delay, so the second prompt is timed from the
        // first sound.
        setTimer(kSecondPrompt, audio::playSound(g, "hello_baby"));
      }
      break;
    case kSecondPrompt:
      // One voice at a time: not over the exit window's question or its goodbye.
      if (!ui::exitWindowUp(g)) audio::playSound(g, "you_want_to_play_with_letters");
      break;
    case kRatingOffer:
      if (!ui::langChosen(g)) break;
      // A startCounter of 0, 3 or 6 passes, 4 does not; clearing showrateus below then keeps the
      // offer from repeating.
      if (s.showrateus && progress.getInt("startCounter") % kRatingEvery == 0 && progress.getInt("exit") != kAnswered) {
        g.create<ratingWindow>(g.sceneWidth() / 2.0, g.sceneHeight() / 2.0, ratingWindow::kDepth);
        s.showrateus = false;
      }
      break;
    default:
      break;
  }
}

void mainMenuController::onStep() {
  if (check_hello && !ui::languageListUp(game()) && !ui::exitWindowUp(game())) {
    // Cleared so that the greeting timer is set once, not restarted at every step.
    check_hello = false;
    setTimer(kGreeting, 1);
  }
  if (game().input().keyPressed(platform::Key::F1)) openExitWindow(false);
  if (exitAfterRating_ && !ui::ratingWindowUp(game())) {
    exitAfterRating_ = false;
    openExitWindow(false);
  }
}

void mainMenuController::onSceneStart() {
  analytics::timestart(game());
  if (ui::langChosen(game()))
    analytics::send_event(game(), "start_session", "main_menu", "enter", core::session(game()).language);
}

void mainMenuController::onSceneEnd() { analytics::send_event_timer(game(), ui::sessionEventName(game()), "main_menu"); }

void mainMenuController::onGameEnd() {
  if (core::fs(game())) analytics::send_event(game(), "first_session_start_session", "main_menu", "exit");
}

void mainMenuController::onBackKey() { openExitWindow(true); }

void mainMenuController::openExitWindow(bool ratingWindowBlocks) {
  auto& g = game();
  if (!ui::langChosen(g) || ui::parentalGateUp(g) || ui::exitWindowUp(g) || (ratingWindowBlocks && ui::ratingWindowUp(g)) ||
      core::session(g).isMenuButtonsBlocked)
    return;
  if (auto* rating = g.first<ratingWindow>()) {
    // Its buttons and dim layer go first, so the two windows never share the screen.
    if (!exitAfterRating_) rating->close(1);
    // onStep sees this flag and calls again once the rating window is gone; a second F1 meanwhile
    // does not close that window twice.
    exitAfterRating_ = true;
    return;
  }
  // Silences a greeting that is still playing, and comes before the window is created so that no
  // sound the window starts is cut.
  g.audio().stopAll();
  g.create<exitWindow>(g.sceneWidth() / 2.0, g.sceneHeight() / 2.0, exitWindow::kDepth);
}

}  // namespace menu
