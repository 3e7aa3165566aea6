/*
 * Puts a yes-or-no question over the scene, its picture and action taken from one row of
 * kConfirmWindows. The window creates the dim layer and both buttons with itself and removes them
 * in onDestroy, so yes, no and the back key clean up alike. The buttons keep no pointer to the
 * window: each looks it up when its squash ends, and yes runs the action before it closes the
 * window.
 */
#include "parents/confirm_window.h"

#include "art/parents_art.h"
#include "core/session.h"
#include "engine/game.h"
#include "parents/backup/backup_actions.h"
#include "parents/backup/clear_progress.h"
#include "ui/overlays.h"

namespace parents {

namespace {
constexpr double kAnswerDx = 150, kAnswerDy = 150, kAnswerSpace = 150;  // from the window's top-left corner
}

// The order is tied to the header's aliases: configClearProgressWindow is row 0 and
// configRestoreWindow row 1, so swapped rows would make each name show and run the other's step.
const ConfirmWindowRow kConfirmWindows[kConfirmWindowCount] = {
    {art::kClearWindow, clearAllProgress},       // clears the letters and medals of every alphabet
    {art::kRestoreWindow, restoreNewestBackup},  // replaces the progress by the newest backup
};

void confirmWindow::onCreate() {
  auto& g = game();
  setSprite(kConfirmWindows[row_].picture);
  imageSpeed = 0;
  imageIndex = core::session(g).languageIndex;
  ui::createDimLayer(g);
  const Box b = bounds();
  g.create<configClearProgressYes>(b.left + kAnswerDx, b.top + kAnswerDy, depth() - 1);
  g.create<configClearProgressNo>(b.left + kAnswerDx + kAnswerSpace, b.top + kAnswerDy, depth() - 1);
}

void confirmWindow::onDestroy() {
  auto& g = game();
  ui::removeDimLayers(g);
  g.each<configClearProgressYes>([](configClearProgressYes& e) { e.destroy(); });
  g.each<configClearProgressNo>([](configClearProgressNo& e) { e.destroy(); });
}

void configClearProgressYes::onCreate() {
  setSprite(art::kYesButton);
  imageSpeed = 0;
  imageIndex = core::session(game()).languageIndex;
}

void configClearProgressYes::onUser(int index) {
  if (index != input::kButtonAction) return;
  if (auto* window = game().first<confirmWindow>()) {
    window->confirmed();
    window->destroy();
  }
}

void configClearProgressNo::onCreate() {
  setSprite(art::kNoButton);
  imageSpeed = 0;
  imageIndex = core::session(game()).languageIndex;
}

void configClearProgressNo::onUser(int index) {
  if (index != input::kButtonAction) return;
  if (auto* window = game().first<confirmWindow>()) window->destroy();
}

}  // namespace parents
