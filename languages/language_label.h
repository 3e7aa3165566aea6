// The picture of a language: its pill for a built-in code, or a blank pill with the code of a
// downloaded language written over it (the server's codes have no pictures of their own).
#pragma once
#include <string>

#include "engine/game.h"

namespace languages {

// The sprite of a code's pill: "spr_lang" (frame by picture index) or "spr_lang_other".
std::string languageSpriteName(const std::string& code);
// Writes a downloaded language's code, upper-cased, over its pill drawn at (left, top) with scale;
// nothing for a built-in code.
void drawLanguageCode(engine::Game& game, const engine::Sprite& pill, const std::string& code, double left, double top,
                      double scale = 1);

}  // namespace languages
