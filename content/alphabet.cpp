/*
 * Turns a language code and a letter's place in its alphabet into the letter's text and the names
 * of its picture and sound. Places count from 1, and the text, picture and sound lookups check
 * them through letterAt, giving an empty string for an unknown code or place. Picture names take
 * one step more, through letterArt, since several alphabets share the English drawings. The
 * overloads that take a game fetch the language from its session or stored progress and pass it to
 * the plain functions; nothing is kept here between calls.
 */
#include "content/alphabet.h"

#include <array>
#include <cctype>
#include <span>
#include <string_view>

#include "core/game_progress.h"
#include "core/progress_store.h"
#include "core/session.h"

namespace content {

namespace {

// Strings rather than single chars, because Ñ and the Cyrillic letters take more than one byte in
// UTF-8. The views point at literals, so they stay valid for the whole run.
struct Letter {
  std::string_view upper, lower;
};

constexpr std::array<Letter, 26> kEnglish{
    {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}, {"F", "f"}, {"G", "g"}, {"H", "h"}, {"I", "i"},
     {"J", "j"}, {"K", "k"}, {"L", "l"}, {"M", "m"}, {"N", "n"}, {"O", "o"}, {"P", "p"}, {"Q", "q"}, {"R", "r"},
     {"S", "s"}, {"T", "t"}, {"U", "u"}, {"V", "v"}, {"W", "w"}, {"X", "x"}, {"Y", "y"}, {"Z", "z"}}};

// Ñ stands at place 15, which letterArt and latinSoundKey test for by number; the letters after it
// are one place further on than in English.
constexpr std::array<Letter, 27> kSpanish{
    {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}, {"F", "f"}, {"G", "g"}, {"H", "h"}, {"I", "i"},
     {"J", "j"}, {"K", "k"}, {"L", "l"}, {"M", "m"}, {"N", "n"}, {"Ñ", "ñ"}, {"O", "o"}, {"P", "p"}, {"Q", "q"},
     {"R", "r"}, {"S", "s"}, {"T", "t"}, {"U", "u"}, {"V", "v"}, {"W", "w"}, {"X", "x"}, {"Y", "y"}, {"Z", "z"}}};

constexpr std::array<Letter, 23> kPortuguese{{{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}, {"F", "f"},
                                              {"G", "g"}, {"H", "h"}, {"I", "i"}, {"J", "j"}, {"L", "l"}, {"M", "m"},
                                              {"N", "n"}, {"O", "o"}, {"P", "p"}, {"Q", "q"}, {"R", "r"}, {"S", "s"},
                                              {"T", "t"}, {"U", "u"}, {"V", "v"}, {"X", "x"}, {"Z", "z"}}};

// The order is part of the contract: russianArt's cases and the sound names use these places, with
// Ё counted as 7.
constexpr std::array<Letter, 33> kRussian{
    {{"А", "а"}, {"Б", "б"}, {"В", "в"}, {"Г", "г"}, {"Д", "д"}, {"Е", "е"}, {"Ё", "ё"}, {"Ж", "ж"}, {"З", "з"},
     {"И", "и"}, {"Й", "й"}, {"К", "к"}, {"Л", "л"}, {"М", "м"}, {"Н", "н"}, {"О", "о"}, {"П", "п"}, {"Р", "р"},
     {"С", "с"}, {"Т", "т"}, {"У", "у"}, {"Ф", "ф"}, {"Х", "х"}, {"Ц", "ц"}, {"Ч", "ч"}, {"Ш", "ш"}, {"Щ", "щ"},
     {"Ъ", "ъ"}, {"Ы", "ы"}, {"Ь", "ь"}, {"Э", "э"}, {"Ю", "ю"}, {"Я", "я"}}};

// Codes must match exactly, in lower case. The empty span for any other code is what makes
// letterAt and isBuiltIn turn it down.
std::span<const Letter> alphabet(const std::string& code) {
  if (code == "en") return kEnglish;
  if (code == "es") return kSpanish;
  if (code == "pt") return kPortuguese;
  if (code == "ru") return kRussian;
  return {};
}

// Null for a place outside 1 to the alphabet's size: "pt" has places 1 to 23, so 0 and 24 both
// give null.
const Letter* letterAt(const std::string& code, int index) {
  const auto letters = alphabet(code);
  if (index < 1 || index > static_cast<int>(letters.size())) return nullptr;
  return &letters[index - 1];
}

// Names the drawing to use, which may belong to another alphabet than the letter itself.
struct Art {
  std::string_view set;
  int number;
  bool lowerOnly = false;  // both cases use the lower-case asset
};

// Russian art: where a Cyrillic letter looks like a Latin one, the English art serves, sometimes only
// for one case (В is a Latin B, but в is not a small b).
Art russianArt(int index, bool upper) {
  switch (index) {
    case 1:
      return {"en", 1};
    case 3:
      return upper ? Art{"en", 2} : Art{"ru", 3};
    case 6:
      return {"en", 5};
    case 12:
      return upper ? Art{"en", 11} : Art{"ru", 12};  // к has x-height, unlike the Latin k
    case 14:
      return upper ? Art{"en", 13} : Art{"ru", 14};
    case 15:
      return upper ? Art{"en", 8} : Art{"ru", 15};
    case 16:
      return {"en", 15};
    case 18:
      return {"en", 16};
    case 19:
      return {"en", 3};
    case 20:
      return upper ? Art{"en", 20} : Art{"ru", 20};
    case 23:
      return {"en", 24};
    case 28:
    case 29:
    case 30:
      return {"ru", index, true};  // these never start a word, so they have no capital art
    default:
      return {"ru", index};
  }
}

// Expects a place already checked by getLetter. Spanish O, place 16, takes English 15. In
// Portuguese, L at 11 takes English 12, X at 22 takes 24 and Z at 23 takes 26.
Art letterArt(const std::string& code, int index, bool upper) {
  if (code == "es") {
    if (index == 15) return {"es", 17};
    return {"en", index < 15 ? index : index - 1};
  }
  if (code == "pt") {
    if (index <= 10) return {"en", index};
    if (index <= 21) return {"en", index + 1};  // no K
    return {"en", index == 22 ? 24 : 26};       // no W, Y
  }
  if (code == "ru") return russianArt(index, upper);
  return {"en", index};
}

// The ASCII name of a Latin letter in its sound asset.
std::string latinSoundKey(const std::string& code, int index) {
  if (code == "es" && index == 15) return "n_special";
  // Reads one byte and does not test for null, so the caller must have checked the place, and Ñ,
  // which is longer than a byte, has to be handled above.
  return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letterAt(code, index)->lower[0]))));
}

}  // namespace

// These sizes must agree with the tables above. An unknown code gets 26, although letterAt finds
// no letters for it.
int getAlphabetSize(const std::string& code) {
  if (code == "ru") return 33;
  if (code == "es") return 27;
  if (code == "pt") return 23;
  return 26;
}

bool isBuiltIn(const std::string& code) { return !alphabet(code).empty(); }

// For "ru", place 3 and kind 1, the capital gives spr_letter_en_2_uppercase_full and the small
// letter spr_letter_ru_3_lowercase_full. The range check on kind also guards the index into
// kKinds.
std::string getLetter(const std::string& code, int index, bool upper, int kind) {
  static constexpr std::array<std::string_view, 3> kKinds{"full", "outline", "pouring"};
  if (!letterAt(code, index) || kind < kFull || kind > kPouring) return {};
  const Art art = letterArt(code, index, upper);
  const bool upperAsset = upper && !art.lowerOnly;
  return "spr_letter_" + std::string(art.set) + "_" + std::to_string(art.number) + "_" +
         (upperAsset ? "uppercase" : "lowercase") + "_" + std::string(kKinds[kind - 1]);
}

// The capital followed by the small letter, such as "Aa".
std::string getLetterEvent(const std::string& code, int index) {
  const Letter* l = letterAt(code, index);
  return l ? std::string(l->upper) + std::string(l->lower) : std::string();
}

std::string letterText(const std::string& code, int index, bool upper) {
  const Letter* l = letterAt(code, index);
  return l ? std::string(upper ? l->upper : l->lower) : std::string();
}

// Russian sounds go by the letter's own place, even where its picture is borrowed: "ru_letter_1",
// but "en_a" and "es_n_special". The check comes first because latinSoundKey relies on it.
std::string getLetterSound(const std::string& code, int index) {
  if (!letterAt(code, index)) return {};
  if (code == "ru") return "ru_letter_" + std::to_string(index);
  return code + "_" + latinSoundKey(code, index);
}

// The numbers are indexes into kCodes in contentLanguage, so both must change together. An unknown
// code falls to 0, English.
int get_lng_numb(const std::string& code) {
  if (code == "es") return 1;
  if (code == "ru") return 2;
  if (code == "pt") return 3;
  return 0;
}

std::string contentLanguage(const std::string& code) {
  static constexpr std::array<const char*, 4> kCodes{"en", "es", "ru", "pt"};
  return kCodes[get_lng_numb(code)];
}

// Keeps the first two bytes and capitalises the first: "en" becomes "En", and an empty string
// stays empty.
std::string Lang(const std::string& storedLanguage) {
  std::string out = storedLanguage.substr(0, 2);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

// Lower-cases a copy first, since isBuiltIn matches exactly; this way "Ru", as Lang returns it, is
// accepted too.
bool is_local_lng(const std::string& code) {
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return isBuiltIn(lower);
}

int getAlphabetSize(engine::Game& game) { return getAlphabetSize(core::session(game).language); }

std::string getLetter(engine::Game& game, int index, bool upper, int kind) {
  return getLetter(core::session(game).language, index, upper, kind);
}

std::string getLetterEvent(engine::Game& game) {
  const auto& s = core::session(game);
  return getLetterEvent(s.language, s.currentLetter);
}

std::string getLetterSound(engine::Game& game, int index) {
  return getLetterSound(core::session(game).language, index);
}

// Reads the language text from the stored progress, not from the session as the overloads above
// do.
std::string Lang(engine::Game& game) { return Lang(core::gameProgress(game).getText("language")); }

}  // namespace content
