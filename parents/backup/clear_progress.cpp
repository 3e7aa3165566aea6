#include "parents/backup/clear_progress.h"

#include "core/helpers.h"
#include "core/progress_store.h"
#include "core/session.h"

namespace parents {

void clearAllProgress(engine::Game& game) {
  auto& progress = core::gameProgress(game);
  for (const std::string& code : core::storeAlphabets()) {
    core::clearProgressSettings(game, code);
    progress.set(std::string(code) + "_last_letter", 0);
  }
  core::session(game).letterToUnlock = -1;
  core::saveSettings(game);
  core::sd(game, "progress cleared");
}

}  // namespace parents
