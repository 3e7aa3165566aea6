/*
 * Works out whether a scene's first-time help is due in the stored language and runs it once per
 * key. runFirstTimeHelp() takes the key from firstTimeHelpKey(), and an empty key ends it there.
 */
#include "ui/first_time_help.h"

#include "content/alphabet.h"
#include "progress/progress_store.h"

namespace ui {

std::string firstTimeHelpKey(engine::Game& game, const std::string& scene) {
  const std::string lang = content::Lang(progress::gameProgress(game).getText("language"));
  // Stands before the language test, which would otherwise leave this scene without a key in other
  // languages.
  if (scene == "room_trace_pick_letter") return "mainGameHelp" + lang;
  const bool named = lang == "En" || lang == "Es" || lang == "Ru";
  if (!named) return {};
  if (scene == "reviewRoom") return "otherGamesHelpReview" + lang;
  if (scene == "playGame") return "otherGamesHelpPlay" + lang;
  if (scene == "guessGame") return "otherGamesHelpGuess" + lang;
  return {};
}

void runFirstTimeHelp(engine::Game& game, const std::string& scene) {
  const std::string key = firstTimeHelpKey(game, scene);
  auto& progress = progress::gameProgress(game);
  if (key.empty() || progress.getBool(key)) return;
  // Set before the action is looked up, so the key counts as used even when the scene has
  // registered none.
  progress.set(key, true);
  auto& actions = firstTimeHelp(game).actions;
  if (auto it = actions.find(scene); it != actions.end() && it->second) it->second(game);
}

}  // namespace ui
