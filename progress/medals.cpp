#include "progress/medals.h"

#include "core/session.h"
#include "progress/game_progress.h"
#include "progress/progress_store.h"

namespace progress {

namespace {
LetterProgress* currentRecord(engine::Game& game) {
  const auto& s = core::session(game);
  return gameProgress(game).letter(s.language, s.currentLetter);
}
}  // namespace

void addMedal(engine::Game& game, const std::string& code, int index, engine::Entity* caller) {
  LetterProgress* letter = gameProgress(game).letter(code, index);
  if (!letter) return;
  for (int slot = 1; slot <= kMedalSlots; ++slot) {
    if (letter->medal[slot] == 1) continue;
    letter->medal[slot] = 1;
    if (caller) caller->onTimer(kMedalAddedTimer);
    return;
  }
}

void takeMedals(engine::Game& game, int k) {
  LetterProgress* letter = currentRecord(game);
  if (!letter) return;
  for (int slot = kMedalSlots; slot >= 1 && k > 0; --slot) {
    if (letter->medal[slot] != 1) continue;
    letter->medal[slot] = 0;
    --k;
  }
}

int medal_count(engine::Game& game) {
  const LetterProgress* letter = currentRecord(game);
  return letter ? letter->medalCount() : 0;
}

int hasMedal(engine::Game& game, const std::string& code, int index, int slot) {
  const LetterProgress* letter = gameProgress(game).letter(code, index);
  if (!letter) return 0;
  auto it = letter->medal.find(slot);
  return it != letter->medal.end() && it->second == 1 ? 1 : 0;
}

bool isAllMedalsCollected(engine::Game& game) { return medal_count(game) == kMedalSlots; }

int check_medal(engine::Game& game, int n) {
  const auto& s = core::session(game);
  return hasMedal(game, s.language, s.currentLetter, n + 1);
}

}  // namespace progress
