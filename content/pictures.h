// The pictures that teach a letter: how many a letter has, which sprite and word sound fill each of
// its slots (1 to 3), a random slot, and the letter pairs whose pictures would fit both
// (the Russian ones around Ъ, Ы and Ь).
// Names are "" where there is none. The forms without a language code read the session's language.
#pragma once
#include <string>

#include "engine/game.h"

namespace content {

// 1 to 3 for a letter of a built-in alphabet, as its record says (English X, Spanish W and X have 1,
// Spanish Q 2); 0 for another language or index.
int getLetterPicturesNumber(engine::Game& game, const std::string& code, int letter);
// A slot from 1 to the letter's number of pictures, each as likely; 1 when the letter has none.
int getLetterRandomPictureIndex(engine::Game& game, const std::string& code, int letter);
// The picture sprite of a slot: by the numbering rule where the record says so (English), the others
// from their content tables.
std::string getPictureSprite(engine::Game& game, const std::string& code, int letter, int slot);
// The numbering rule alone: "spr_picture_{code}_{letter}_{slot}" but for the record's redrawn cells;
// "" for a language whose pictures are not numbered so.
std::string numberedPictureSprite(engine::Game& game, const std::string& code, int letter, int slot);
// The word sound of a slot, from the content tables.
std::string getPictureSound(engine::Game& game, const std::string& code, int letter, int slot);
// The word shown and spoken for a slot, from the content tables.
std::string pictureWord(engine::Game& game, const std::string& code, int letter, int slot);
// What a picture really shows when it only stands in for its word (a fish for a ruffe); empty otherwise.
std::string pictureStandsIn(engine::Game& game, const std::string& code, int letter, int slot);
int getLetterPicturesNumber(engine::Game& game, int letter);
int getLetterRandomPictureIndex(engine::Game& game, int letter);
std::string getPictureSprite(engine::Game& game, int letter, int slot);
std::string getPictureSound(engine::Game& game, int letter, int slot);
std::string pictureWord(engine::Game& game, int letter, int slot);
// Whether, while letter `current` is learned, pictures of letter `other` must not be offered
// as wrong choices. Either number may carry the alphabet size on top (a letter shown in lower case).
// Logs the pair when it is excluded.
bool exclude_new_words(engine::Game& game, int current, int other, int alphabetSize);
// The same test without the log line.
bool isExcludedPair(engine::Game& game, const std::string& code, int current, int other, int alphabetSize);

}  // namespace content
