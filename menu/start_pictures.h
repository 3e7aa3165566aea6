// What the menu shows the moment a first run opens it, so that the start can read it ahead.
#pragma once
#include <string>
#include <vector>

#include "core/language_records.h"
#include "engine/sprite.h"

namespace menu {

// In a language (its code): the backdrop, the carousel's band, the letter strips, the first letter's
// card and the next two, the mode buttons and the language's pill; with the list of languages a
// first run opens a moment later, every pill and the frame round the current one.
// The records are the game's, or those it will read, when no game runs yet.
std::vector<engine::Picture> startPictures(const core::LanguageRecords& records, const std::string& language,
                                           bool languageListOpens);

}  // namespace menu
