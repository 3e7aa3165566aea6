// What a downloaded pack brings beyond its voices: its words (words.tsv) and their pictures, read
// from the language's folder with the pack format's limits.
#pragma once
#include <string>

#include "engine/game.h"

namespace languages {

inline constexpr const char* kPackWordsFile = "words.tsv";

// Takes the pack words of a code into use, or none for a built-in code or a pack without them.
void usePackWords(engine::Game& game, const std::string& code);
// Lets the sprite catalogue draw the pictures of the pack in use from its folder.
void addPackPictures(engine::Game& game);

}  // namespace languages
