/*
 * Sets the session, current_mod and the pack words together, so they agree on one language. For a
 * code that is not built in, the session shows "en" while current_mod keeps the code itself, which
 * names the pack's folder.
 */
#include "languages/use_language.h"

#include <cctype>

#include "content/alphabet.h"
#include "content/language_state.h"
#include "core/session.h"
#include "languages/packs/pack_content.h"

namespace languages {

std::string shownAlphabet(engine::Game& game, const std::string& code) {
  std::string lower = code;
  // tolower is undefined for a negative char, hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return content::isBuiltIn(game, lower) ? lower : "en";
}

void useLanguage(engine::Game& game, const std::string& code) {
  auto& s = core::session(game);
  s.language = shownAlphabet(game, code);
  s.languageIndex = content::get_lng_numb(game, code);
  content::languageState(game).current_mod = code;
  usePackWords(game, code);
}

}  // namespace languages
