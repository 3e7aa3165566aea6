// Taking a language into use for the run: the session's alphabet, the picture index of the
// localised buttons and current_mod. A downloaded language shows, and keeps its progress in, the
// built-in alphabet whose letters it is written in (the English letters for the Latin-script
// packs); its voices are its own files.
#pragma once
#include <string>

#include "engine/game.h"

namespace languages {

// The built-in alphabet a language code shows: itself when built in, else "en".
std::string shownAlphabet(engine::Game& game, const std::string& code);
// Sets the session's language (the alphabet shown), languageIndex and current_mod for a code, and
// takes the words of its pack into use (none for a built-in language).
void useLanguage(engine::Game& game, const std::string& code);

}  // namespace languages
