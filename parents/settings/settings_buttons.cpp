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

void clearProgressPressed(engine::Game& g) { openWindowBehindGate<configClearProgressWindow>(g); }
void restorePressed(engine::Game& g) {
  if (backupAvailable(g)) openWindowBehindGate<configRestoreWindow>(g);
}
}  // namespace

const SettingsButtonRow kSettingsButtons[kSettingsButtonCount] = {
    {art::kClearButton, clearProgressPressed},  // asks whether to clear the progress
    {art::kBackupButton, backupProgress},       // writes a backup of the progress
    {art::kRestoreButton, restorePressed},      // asks whether to restore the newest backup
};

void settingsButton::onCreate() {
  setSprite(kSettingsButtons[row_].picture);
  imageSpeed = 0;
  imageIndex = core::session(game()).languageIndex;
}

void settingsButton::onPressed() {
  audio::playClick(game());
  kSettingsButtons[row_].pressed(game());
}

}  // namespace parents
