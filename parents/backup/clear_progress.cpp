/*
 * Resets each of the store's alphabets in turn, sets the session's letterToUnlock to -1 and saves
 * last, so the settings are written with the whole reset in them.
 */
#include "parents/backup/clear_progress.h"

#include "core/helpers.h"
#include "core/session.h"
#include "progress/progress_store.h"

namespace parents {

void clearAllProgress(engine::Game& game) {
  auto& progress = progress::gameProgress(game);
  for (const std::string& code : progress::storeAlphabets(game)) {
    progress::clearProgressSettings(game, code);
    progress.set(std::string(code) + "_last_letter", 0);
  }
  core::session(game).letterToUnlock = -1;
  progress::saveSettings(game);
  core::sd(game, "progress cleared");
}

}  // namespace parents
