// The built-in alphabets, as their records give them: their letters, labels, and the names of each
// letter's art and voice.
// Letters are 1-based indexes into the alphabet of a language code. A name is "" where there is none.
// Each asks the records of the game it is given; the forms without a code read the current language
// (and letter) of the session.
#pragma once
#include <string>

#include "core/language_records.h"
#include "engine/game.h"

namespace content {

// Letter art kinds.
inline constexpr int kFull = 1;
inline constexpr int kOutline = 2;
inline constexpr int kPouring = 3;

// A downloaded language borrows the English alphabet's size.
inline constexpr int kDownloadedAlphabetSize = 26;

// The size of the language's record (en 26, es 27, ru 33, pt 23), any other code 26.
int getAlphabetSize(engine::Game& game, const std::string& code);
// Whether the code is one of the alphabets the game carries (a language record), exactly.
bool isBuiltIn(engine::Game& game, const std::string& code);
// "spr_letter_{set}_{n}_{case}_{kind}" of a letter; "" for another language, index or kind.
std::string getLetter(engine::Game& game, const std::string& code, int index, bool upper, int kind);
// The letter written in both cases ("Aa"), by which analytics reports it; "" when there is none.
std::string getLetterEvent(engine::Game& game, const std::string& code, int index);
// The upper-case or lower-case letter alone; "" when there is none.
std::string letterText(engine::Game& game, const std::string& code, int index, bool upper);
// The sound asset of the letter's spoken name; "" for another language or index.
std::string getLetterSound(engine::Game& game, const std::string& code, int index);
// The record's frame: en 0, es 1, ru 2, pt 3, any other 0.
int get_lng_numb(engine::Game& game, const std::string& code);
// The built-in language whose pictures and letters a language shows: itself, or English.
std::string contentLanguage(engine::Game& game, const std::string& code);
// A stored language code as it appears in stored keys: first character upper-cased, at most two.
std::string Lang(const std::string& storedLanguage);
// The record of a letter of a built-in alphabet (its art, quirks); nullptr for another code or index.
const core::LetterRecord* letterRecord(engine::Game& game, const std::string& code, int index);
// True when the code, lower-cased, names a built-in alphabet ("RU" too).
bool is_local_lng(engine::Game& game, const std::string& code);
bool is_local_lng(const core::LanguageRecords& records, const std::string& code);

// The same for the session's current language; the label is that of the session's current letter,
// and Lang reads the stored "language".
int getAlphabetSize(engine::Game& game);
std::string getLetter(engine::Game& game, int index, bool upper, int kind);
std::string getLetterEvent(engine::Game& game);
std::string getLetterSound(engine::Game& game, int index);
std::string Lang(engine::Game& game);

}  // namespace content
