// The pictures that teach a letter: how many a letter has, which sprite and word sound fill each of
// its slots (1 to 3), a random slot, and the Russian letter pairs whose pictures would fit both.
// Names are "" where there is none. The forms without a language code read the session's language.
#pragma once
#include <string>

#include "engine/game.h"

namespace content {

// 1 to 3 for a letter of a built-in alphabet (English X, Spanish W and X have 1, Spanish Q 2); 0 for
// another language or index.
int getLetterPicturesNumber(const std::string& code, int letter);
// A slot from 1 to the letter's number of pictures, each as likely; 1 when the letter has none.
int getLetterRandomPictureIndex(engine::Game& game, const std::string& code, int letter);
// The picture sprite of a slot: English by its naming rule, the others from their content tables.
std::string getPictureSprite(engine::Game& game, const std::string& code, int letter, int slot);
// The English naming rule alone: "spr_picture_en_{letter}_{slot}" but for a few redrawn cells.
std::string englishPictureSprite(int letter, int slot);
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
// Whether, while Russian letter `current` is learned, pictures of letter `other` must not be offered
// as wrong choices. Either number may carry the alphabet size on top (a letter shown in lower case).
// Logs the pair when it is excluded.
bool exclude_new_words(engine::Game& game, int current, int other, int alphabetSize);
// The same test without the log line.
bool isExcludedPair(int current, int other, int alphabetSize);

}  // namespace content
