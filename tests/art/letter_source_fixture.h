// A small alphabet pair for art tests: "en" with three letters and "ru" with the three signs, so the
// tests need no content tables.
#pragma once
#include "art/letter_sprites.h"

namespace art_testing {

inline art::LetterSource smallSource() {
  art::LetterSource s;
  s.codes = {"en", "ru"};
  s.size = [](const std::string& code) { return code == "en" ? 3 : code == "ru" ? 4 : 0; };
  s.text = [](const std::string& code, int i, bool upper) -> std::string {
    static const char* en[][2] = {{"A", "a"}, {"B", "b"}, {"W", "w"}};
    static const char* ru[][2] = {{"Ж", "ж"}, {"Ъ", "ъ"}, {"Ы", "ы"}, {"Ь", "ь"}};
    if (code == "en" && i >= 1 && i <= 3) return en[i - 1][upper ? 0 : 1];
    if (code == "ru" && i >= 1 && i <= 4) return ru[i - 1][upper ? 0 : 1];
    return "";
  };
  s.asset = [](const std::string& code, int i, bool upper, int kind) -> std::string {
    static const char* kinds[] = {"full", "outline", "pouring"};
    if (kind < 1 || kind > 3) return "";
    if (code == "en" && i >= 1 && i <= 3)
      return "spr_letter_en_" + std::to_string(i) + (upper ? "_uppercase_" : "_lowercase_") + kinds[kind - 1];
    if (code == "ru" && i >= 1 && i <= 4) {
      const bool lowerOnly = i >= 2;  // the signs have no upper-case art
      return "spr_letter_ru_" + std::to_string(i + 26) + (upper && !lowerOnly ? "_uppercase_" : "_lowercase_") +
             kinds[kind - 1];
    }
    return "";
  };
  return s;
}

}  // namespace art_testing
