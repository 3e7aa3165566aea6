/*
 * Chooses the pill for a language code and writes the code over it when the pill carries no
 * picture of its own.
 */
#include "languages/language_label.h"

#include <cctype>

#include "content/alphabet.h"

namespace languages {

std::string languageSpriteName(const std::string& code) {
  return content::is_local_lng(code) ? "spr_lang" : "spr_lang_other";
}

void drawLanguageCode(engine::Game& game, const engine::Sprite& pill, const std::string& code, double left, double top,
                      double scale) {
  if (content::is_local_lng(code)) return;
  std::string label = code;
  // toupper is undefined for negative values, hence the cast to unsigned char first.
  for (auto& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The font size is cut to a whole number: scale 1.05 gives 31.
  game.draw().text(left + pill.width() * scale / 2, top + pill.height() * scale / 2 - 3, label,
                   {static_cast<int>(30 * scale), true, false, {58, 46, 84, 255}});
}

}  // namespace languages
