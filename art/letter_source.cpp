/*
 * Binds the letter art's callbacks to the alphabet catalogue of one game.
 */
#include "art/letter_source.h"

#include "content/alphabet.h"
#include "core/language_records.h"

namespace art {

LetterSource contentLetters(engine::Game& game) {
  LetterSource s;
  s.codes = core::languageRecords(game).codes();
  // The callbacks hold the game by reference, so it must outlive the returned source. A code that
  // is not built in counts as 0 letters.
  s.size = [&game](const std::string& code) {
    return content::isBuiltIn(game, code) ? content::getAlphabetSize(game, code) : 0;
  };
  s.text = [&game](const std::string& code, int index, bool upper) {
    return content::letterText(game, code, index, upper);
  };
  s.asset = [&game](const std::string& code, int index, bool upper, int kind) {
    return content::getLetter(game, code, index, upper, kind);
  };
  return s;
}

}  // namespace art
