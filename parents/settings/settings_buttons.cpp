#include "parents/settings/settings_buttons.h"

#include "art/parents_art.h"
#include "audio/sound_playback.h"
#include "core/session.h"
#include "engine/game.h"
#include "parents/backup/backup_actions.h"
#include "parents/confirm_window.h"
#include "parents/gate/obj_captcha.h"

namespace parents {

namespace {
template <class Window>
void openWindow(engine::Game& g) {
  if (g.exists<confirmWindow>()) return;
  g.create<Window>(g.sceneWidth() / 2.0, g.sceneHeight() / 2.0, confirmWindow::kDepth);
}

// A step that cannot be undone asks a fresh sum first: a child may reach the corner with a parent
// and stay behind.
template <class Window>
void openWindowBehindGate(engine::Game& g) {
  if (g.exists<confirmWindow>() || openGate(g)) return;
  openParentalGate(g, [](engine::Game& solvedIn) { openWindow<Window>(solvedIn); });
}
}  // namespace

void settingsButton::onCreate() {
  setSprite(pictureName());
  imageSpeed = 0;
  imageIndex = core::session(game()).languageIndex;
}

void configClearProgressButton::onPressed() {
  audio::playClick(game());
  openWindowBehindGate<configClearProgressWindow>(game());
}
const char* configClearProgressButton::pictureName() const { return art::kClearButton; }

void configBackupButton::onPressed() {
  audio::playClick(game());
  backupProgress(game());
}
const char* configBackupButton::pictureName() const { return art::kBackupButton; }

void configRestoreButton::onPressed() {
  audio::playClick(game());
  if (backupAvailable(game())) openWindowBehindGate<configRestoreWindow>(game());
}
const char* configRestoreButton::pictureName() const { return art::kRestoreButton; }

}  // namespace parents
