// The picture of a language: its pill for a built-in code, or a blank pill with the code and the
// name of a downloaded language written over it (the server's codes have no pictures of their own).
// The names come from the server's list reply and are kept in "langs.names" for offline use.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/language_records.h"
#include "engine/game.h"

namespace languages {

// The sprite of a code's pill: "spr_lang" (frame by picture index) or "spr_lang_other".
std::string languageSpriteName(const core::LanguageRecords& records, const std::string& code);
// Writes a downloaded language's code, upper-cased, in its pill's badge and its name beside it
// (the code alone in the middle while no name is known), over the pill drawn at (left, top) with
// scale; nothing for a built-in code. rightCover: how much of the pill's right end something drawn
// over it hides (the download badge), kept free of the name.
void drawLanguageCode(engine::Game& game, const engine::Sprite& pill, const std::string& code, double left, double top,
                      double scale = 1, double rightCover = 0);

// The name the server gave a language, "" when none is known.
std::string languageName(engine::Game& game, const std::string& code);
// Keeps the names of a list reply's languages, in memory and in "langs.names".
void keepLanguageNames(engine::Game& game, const std::vector<std::pair<std::string, std::string>>& codeAndName);

}  // namespace languages
