// The four built-in alphabets: their letters, labels, and the names of each letter's art and voice.
// Letters are 1-based indexes into the alphabet of a language code. A name is "" where there is none.
// The forms taking the game read the current language (and letter) of the session.
#pragma once
#include <string>

#include "engine/game.h"

namespace content {

// Letter art kinds.
inline constexpr int kFull = 1;
inline constexpr int kOutline = 2;
inline constexpr int kPouring = 3;

// ru 33, es 27, pt 23, any other code 26 (a downloaded language borrows the English size).
int getAlphabetSize(const std::string& code);
// Whether the code is one of the four alphabets the game carries ("en", "es", "ru", "pt"), exactly.
bool isBuiltIn(const std::string& code);
// "spr_letter_{set}_{n}_{case}_{kind}" of a letter; "" for another language, index or kind.
std::string getLetter(const std::string& code, int index, bool upper, int kind);
// The letter written in both cases ("Aa"), by which analytics reports it; "" when there is none.
std::string getLetterEvent(const std::string& code, int index);
// The upper-case or lower-case letter alone; "" when there is none.
std::string letterText(const std::string& code, int index, bool upper);
// The sound asset of the letter's spoken name; "" for another language or index.
std::string getLetterSound(const std::string& code, int index);
// en 0, es 1, ru 2, pt 3, any other 0.
int get_lng_numb(const std::string& code);
// The built-in language whose pictures and letters a language shows: itself, or English.
std::string contentLanguage(const std::string& code);
// A stored language code as it appears in stored keys: first character upper-cased, at most two.
std::string Lang(const std::string& storedLanguage);
// True when the code, lower-cased, names a built-in alphabet ("RU" too).
bool is_local_lng(const std::string& code);

// The same for the session's current language; the label is that of the session's current letter,
// and Lang reads the stored "language".
int getAlphabetSize(engine::Game& game);
std::string getLetter(engine::Game& game, int index, bool upper, int kind);
std::string getLetterEvent(engine::Game& game);
std::string getLetterSound(engine::Game& game, int index);
std::string Lang(engine::Game& game);

}  // namespace content
