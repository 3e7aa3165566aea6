#include "progress/letter_status.h"

#include "content/alphabet.h"
#include "core/session.h"
#include "progress/progress_store.h"

namespace progress {

bool isLockNeeded(engine::Game& game, const std::string& code, int index) {
  const LetterProgress* letter = gameProgress(game).letter(code, index);
  return !letter || letter->status == LetterStatus::Locked;
}

std::vector<int> getOpenedLetterIndexes(engine::Game& game, const std::string& code) {
  std::vector<int> open;
  const int current = core::session(game).currentLetter;
  // The size of the alphabet asked about, so that another language's letters are never cut short.
  for (int n = 1, size = content::getAlphabetSize(game, code); n <= size; ++n)
    if (n != current && !isLockNeeded(game, code, n)) open.push_back(n);
  game.log().line("getOpenedLetterIndexes: " + std::to_string(open.size()));
  return open;
}

}  // namespace progress
