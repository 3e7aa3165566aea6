/*
 * Keeps two flags of the language choice as files in storage: only a file's existence is tested,
 * and a marker already present is not written again.
 */
#include "languages/lang_markers.h"

#include "core/helpers.h"

namespace languages {

bool langChosen(engine::Game& game) { return game.storage().exists(kLangChosenFile); }
bool firstChoiceDone(engine::Game& game) { return game.storage().exists(kFirstChoiceFile); }

void markLangChosen(engine::Game& game) {
  if (!langChosen(game)) core::write_file(game, kLangChosenFile, "1");
}

void markFirstChoiceDone(engine::Game& game) {
  if (!firstChoiceDone(game)) core::writeTextFile(game, kFirstChoiceFile, "");
}

}  // namespace languages
