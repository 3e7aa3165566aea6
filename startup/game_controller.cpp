#include "startup/game_controller.h"

#include "core/helpers.h"
#include "core/session.h"
#include "engine/game.h"
#include "progress/progress_store.h"

namespace startup {

void gameController::onCreate() {
  for (gameController* other : game().all<gameController>())
    if (other != this) {
      duplicate_ = true;
      destroy();
      return;
    }
  persistent = true;
  visible = false;
  core::Session& s = core::session(game());
  s.language = "en";
  s.languageIndex = 0;
  s.currentLetter = 1;
  s.mainMenuHelloBabySound = false;
  s.loadedSounds.clear();
  progress::loadStoreForStart(game());
  s.letterToUnlock = -1;
  progress::saveSettings(game());  // repairs, added keys and the raised start counter reach the disk at every start
  setTimer(kToMainMenu, 1);
  setTimer(kReadStore, 3);  // after the menu's first frame
}

void gameController::onDestroy() {
  if (duplicate_) return;
  core::Session& s = core::session(game());
  for (const auto& [path, sound] : s.loadedSounds) game().sounds().forget(sound);
  s.loadedSounds.clear();
}

void gameController::onTimer(int index) {
  if (index == kToMainMenu) {
    game().audio().stopAll();
    core::room_goter(game(), "newMainMenu");
  } else if (index == kToPickLetter) {
    game().audio().stopAll();
    core::room_goter(game(), "room_trace_pick_letter");
  } else if (index == kReadStore) {
    // One alphabet a frame; once all are read, their repairs reach the disk as the start's save would.
    progress::GameProgress& progress = progress::gameProgress(game());
    if (progress.unread.empty()) return;
    progress.alphabet(std::string(*progress.unread.begin()));  // a copy: reading erases the entry
    if (!progress.unread.empty()) setTimer(kReadStore, 1);
    else progress::saveSettings(game());
  }
}

// What is in memory reaches the disk when the game ends and before the system may stop it unseen.
void gameController::onGameEnd() {
  if (!duplicate_) progress::saveSettings(game());
}

void gameController::onAsync(const engine::AsyncEvent& event) {
  if (!duplicate_ && event.name == engine::kBeforeBackground) progress::saveSettings(game());
}

gameController* controller(engine::Game& game) { return game.first<gameController>(); }

}  // namespace startup
