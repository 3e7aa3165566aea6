// The words of the downloaded language pack in use: its table of words (the content tables' word
// format), each with the voice and picture files the pack brought. While a pack is in use, the
// picture look-ups of the alphabet it shows answer with its words instead of the built-in ones.
#pragma once
#include <string>

#include "content/content_tables.h"
#include "engine/game.h"

namespace content {

struct PackWords {
  std::string code;      // the pack in use; "" when none
  std::string alphabet;  // the built-in alphabet the pack shows
  LanguageTable table;

  // The pack's word of a cell of the alphabet shown, or null (no pack, another alphabet, no word).
  const WordLine* word(const std::string& shownCode, int letter, int slot) const {
    if (code.empty() || shownCode != alphabet) return nullptr;
    return table.word(letter, slot);
  }
};

inline PackWords& packWords(engine::Game& game) { return game.service<PackWords>(); }
// The sprite of a pack's picture file stem: "spr_pack_{code}_{stem}".
inline std::string packSpriteName(const std::string& code, const std::string& stem) {
  return "spr_pack_" + code + "_" + stem;
}
// The voice file stem of the pack's word in a cell of the session's alphabet; "" without one.
std::string packWordSound(engine::Game& game, int letter, int slot);

}  // namespace content
