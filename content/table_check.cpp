/*
 * Holds content tables to their rules and gathers the problems as text instead of stopping at the
 * first, so an empty list means none was found. checkTable takes one language: its letters against
 * the alphabet, then each word line, then the cells that no line filled. checkPool compares the
 * tables with one another, since sprites are shared between languages. The tests for sprite names
 * and picture sources also stand alone, built on small parsers that accept one exact form.
 */
#include "content/table_check.h"

#include <algorithm>
#include <set>

#include "content/alphabet.h"
#include "content/pictures.h"
#include "content/utf8_text.h"
#include "core/language_records.h"

namespace content {

namespace {

// A letter no word starts with (Russian Ъ, Ы, Ь): its words hold it inside.
bool isSign(engine::Game& game, const std::string& code, int letter) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  const core::LetterRecord* l = r ? r->letter(letter) : nullptr;
  // An index without a record counts as an ordinary letter.
  return l && l->startsNoWord;
}

std::string describeLanguage(engine::Game& game, const std::string& code) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  return r ? r->name : code;
}

bool keepsAccents(engine::Game& game, const std::string& code) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  return r && r->keepsAccents;
}

char32_t lowerLetter(engine::Game& game, const std::string& code, int index) {
  // Only the first code point of the letter's text is used; 0 stands for a letter without text.
  const auto cps = utf8::decode(letterText(game, code, index, false));
  return cps.empty() ? 0 : cps[0];
}

// The index of the letter a word starts with, accents aside; 0 when none does.
int initialLetter(engine::Game& game, const std::string& code, const std::vector<char32_t>& word) {
  if (word.empty()) return 0;
  // The word must already be in lower case, as the letters are compared in that form. Where
  // accents are not kept, "école" is looked up under "e"; where they are, its "é" has to be a
  // letter of the alphabet itself.
  const char32_t first = keepsAccents(game, code) ? word[0] : utf8::withoutAccent(word[0]);
  for (int i = 1; i <= getAlphabetSize(game, code); ++i)
    if (lowerLetter(game, code, i) == first) return i;
  return 0;
}

bool isKeyword(std::string_view k) {
  if (k.empty() || k[0] < 'a' || k[0] > 'z') return false;
  return std::all_of(k.begin(), k.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

std::string cellName(int letter, int slot) {
  return "letter " + std::to_string(letter) + " slot " + std::to_string(slot);
}

void checkLetters(engine::Game& game, const std::string& code, const LanguageTable& table,
                  std::vector<std::string>& out) {
  const int size = getAlphabetSize(game, code);
  std::set<int> seen;
  for (const LetterLine& l : table.letters) {
    const std::string where = "letter " + std::to_string(l.index) + ": ";
    // A line outside the alphabet is dropped before it enters `seen` and before its texts are
    // looked up. A repeated letter, by contrast, is reported and still checked in full.
    if (l.index < 1 || l.index > size) {
      out.push_back(where + "not a letter of the alphabet");
      continue;
    }
    if (!seen.insert(l.index).second) out.push_back(where + "listed twice");
    if (l.upper != letterText(game, code, l.index, true) || l.lower != letterText(game, code, l.index, false))
      out.push_back(where + "is written \"" + l.upper + l.lower + "\", the alphabet has \"" +
                    getLetterEvent(game, code, l.index) + "\"");
    if (l.sound != getLetterSound(game, code, l.index))
      out.push_back(where + "sound \"" + l.sound + "\" should be \"" + getLetterSound(game, code, l.index) + "\"");
    if (l.spoken.empty()) out.push_back(where + "has no spoken text");
  }
  for (int i = 1; i <= size; ++i)
    if (!seen.count(i)) out.push_back("letter " + std::to_string(i) + ": missing");
}

// A picture with a letter that starts no word (Russian Ъ, Ы or Ь) in its word would also fit another
// letter; the excluded pairs must keep it from being offered as a wrong choice there.
void checkSignPairs(engine::Game& game, const std::string& code, const WordLine& w, const std::vector<char32_t>& word,
                    std::vector<std::string>& out) {
  const std::string where = cellName(w.letter, w.slot) + ": ";
  const int size = getAlphabetSize(game, code);
  // The letter being learned goes first in isExcludedPair. In the usual Russian order, "мышь"
  // given to Ы (29) starts with М (14), so 14 must exclude 29: otherwise the picture could be
  // offered as a wrong answer for М though it fits.
  if (isSign(game, code, w.letter)) {
    const int first = initialLetter(game, code, word);
    if (first && !isExcludedPair(game, code, first, w.letter, size))
      out.push_back(where + "\"" + w.word + "\" would also fit letter " + std::to_string(first) +
                    ", which does not exclude letter " + std::to_string(w.letter));
  }
  // The other direction: a sign held inside the word must exclude the word's own letter. "мышь"
  // under Ы also holds Ь (30), so 30 must exclude 29. The sign that owns the word is skipped, as
  // it is the right answer there.
  for (int sign = 1; sign <= size; ++sign)
    if (isSign(game, code, sign) && sign != w.letter &&
        std::count(word.begin(), word.end(), lowerLetter(game, code, sign)) &&
        !isExcludedPair(game, code, sign, w.letter, size))
      out.push_back(where + "\"" + w.word + "\" holds letter " + std::to_string(sign) +
                    ", which does not exclude letter " + std::to_string(w.letter));
}

void checkWord(engine::Game& game, const std::string& code, const WordLine& w, std::vector<std::string>& out) {
  const std::string where = cellName(w.letter, w.slot) + ": ";
  const auto word = utf8::decode(utf8::lower(w.word));
  // An empty word is reported once here, and the remaining checks still run; checkSignPairs finds
  // neither a first letter nor a sign in it.
  if (word.empty()) {
    out.push_back(where + "has no word");
  } else if (isSign(game, code, w.letter)) {
    if (!std::count(word.begin(), word.end(), lowerLetter(game, code, w.letter)))
      out.push_back(where + "\"" + w.word + "\" does not hold its letter");
  } else if (initialLetter(game, code, word) != w.letter) {
    out.push_back(where + "\"" + w.word + "\" does not start with its letter");
  }
  checkSignPairs(game, code, w, word, out);
  // The prefix is tested first because substr throws when asked to start past the end. For "en",
  // the sound "en_apple" leaves the key word "apple".
  if (!w.sound.starts_with(code + "_") || !isKeyword(std::string_view(w.sound).substr(code.size() + 1)))
    out.push_back(where + "sound \"" + w.sound + "\" is not " + code + "_{key word}");
  if (!isPictureSpriteName(core::languageRecords(game), w.sprite))
    out.push_back(where + "\"" + w.sprite + "\" is not a picture sprite name");
  // The numbered name is empty for a language that does not number its pictures, which then may
  // use any valid sprite name.
  if (const std::string numbered = numberedPictureSprite(game, code, w.letter, w.slot);
      !numbered.empty() && w.sprite != numbered)
    out.push_back(where + describeLanguage(game, code) + " picture \"" + w.sprite + "\" should be \"" + numbered +
                  "\"");
  // Compares the first "[[" with the last "]]", so text with neither passes, while one alone or
  // "]]a[[" is reported. What lies between them is not looked at.
  const auto open = w.said.find("[["), close = w.said.rfind("]]");
  if ((open == std::string::npos) != (close == std::string::npos) || (open != std::string::npos && close < open))
    out.push_back(where + "what the voice says, \"" + w.said + "\", leaves its phonemes' [[ ]] unclosed");
  if (!isPictureSource(w.twemoji)) out.push_back(where + "\"" + w.twemoji + "\" is not a Twemoji code or picture source");
}

void checkWords(engine::Game& game, const std::string& code, const LanguageTable& table,
                std::vector<std::string>& out) {
  std::set<std::pair<int, int>> cells;
  std::set<std::string> sounds, sprites;
  // Letter sounds go in first, so a word that reuses the sound name of a letter is reported as a
  // duplicate too.
  for (const LetterLine& l : table.letters) sounds.insert(l.sound);
  for (const WordLine& w : table.words) {
    const std::string where = cellName(w.letter, w.slot) + ": ";
    // This also catches a letter outside the alphabet, which has 0 pictures and so no valid slot.
    // Such a line fills no cell and claims no sound or sprite.
    if (w.slot < 1 || w.slot > getLetterPicturesNumber(game, code, w.letter)) {
      out.push_back(where + "no such picture slot");
      continue;
    }
    if (!cells.insert({w.letter, w.slot}).second) out.push_back(where + "listed twice");
    checkWord(game, code, w, out);
    if (!sounds.insert(w.sound).second) out.push_back(where + "sound \"" + w.sound + "\" is used twice");
    if (!sprites.insert(w.sprite).second) out.push_back(where + "picture \"" + w.sprite + "\" is used twice");
  }
  // Runs after the lines have been read, as only then is it known which cells stayed empty.
  for (int letter = 1; letter <= getAlphabetSize(game, code); ++letter)
    for (int slot = 1; slot <= getLetterPicturesNumber(game, code, letter); ++slot)
      if (!cells.count({letter, slot})) out.push_back(cellName(letter, slot) + ": missing");
}

bool isNumber(std::string_view s) {
  // Refuses a leading zero, so each number has one spelling: "7" passes, "07" and "0" do not.
  return !s.empty() && s[0] != '0' && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool isTwemojiCode(const std::string& code) {
  if (code.empty()) return false;
  std::vector<std::string_view> points;
  std::string_view rest = code;
  // "1f1ea-1f1f8" gives two points. A dash at either end or a doubled one leaves an empty point,
  // which is kept here so that the check below can refuse it.
  for (;;) {
    const auto dash = rest.find('-');
    points.push_back(rest.substr(0, dash));
    if (dash == std::string_view::npos) break;
    rest.remove_prefix(dash + 1);
  }
  for (std::string_view p : points) {
    if (p.empty() || p.size() > 6 || p[0] == '0') return false;
    if (!std::all_of(p.begin(), p.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
      return false;
    // The length and digit tests above leave at most six hex digits, so stoul can neither throw
    // nor overflow. Values above 0x10FFFF and the surrogates are not characters.
    const unsigned long v = std::stoul(std::string(p), nullptr, 16);
    if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
  }
  // Twemoji drops the emoji presentation selector from a file name unless the sequence is joined.
  const bool joined = std::find(points.begin(), points.end(), "200d") != points.end();
  // So "2764-fe0f" is refused, while "2764-fe0f-200d-1f525", joined by 200d, is accepted.
  return joined || std::find(points.begin(), points.end(), "fe0f") == points.end();
}

namespace {

bool isDecimal(std::string_view s) {
  if (s.starts_with('-')) s.remove_prefix(1);
  const auto dot = s.find('.');
  const std::string_view whole = s.substr(0, dot);
  // Without a dot the fraction counts as "0", so "7" and "-3.6" pass; "5." and ".5" fail because
  // one side has no digits. Each side may have up to four.
  const std::string_view part = dot == std::string_view::npos ? std::string_view("0") : s.substr(dot + 1);
  auto digits = [](std::string_view d) {
    return !d.empty() && d.size() <= 4 && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return digits(whole) && digits(part);
}

bool isDrawnName(std::string_view name) {
  constexpr std::string_view kDrawn = "drawn:";
  if (!name.starts_with(kDrawn)) return false;
  name.remove_prefix(kDrawn.size());
  return isKeyword(name);
}

// "code" or "code@scale,x,y".
bool isPicturePart(std::string_view part) {
  const auto at = part.find('@');
  const std::string name(part.substr(0, at));
  if (!isTwemojiCode(name) && !isDrawnName(name)) return false;
  if (at == std::string_view::npos) return true;
  std::string_view place = part.substr(at + 1);
  for (int i = 0; i < 3; ++i) {
    const auto comma = place.find(',');
    // The first two numbers must be followed by a comma and the third must not, so exactly three
    // are accepted. "0.8,3.6,7" is read as 0.8, 3.6 and 7; "0.8,3.6" fails at its second number
    // and "1,2,3,4" at its third.
    if ((i < 2) == (comma == std::string_view::npos) || !isDecimal(place.substr(0, comma))) return false;
    place = i < 2 ? place.substr(comma + 1) : std::string_view();
  }
  return true;
}

}  // namespace

bool isPictureSource(const std::string& source) {
  constexpr int kMostParts = 4;
  std::string_view rest = source;
  // Success needs a part with no "+" after it within four rounds; a fifth part leaves the loop and
  // is refused. An empty part, as in "1f34e+", fails in isPicturePart.
  for (int parts = 1; parts <= kMostParts; ++parts) {
    const auto plus = rest.find('+');
    if (!isPicturePart(rest.substr(0, plus))) return false;
    if (plus == std::string_view::npos) return true;
    rest.remove_prefix(plus + 1);
  }
  return false;
}

bool isPictureSpriteName(const core::LanguageRecords& records, const std::string& name) {
  // Listed names are accepted first because they need not follow the numbering form tested below.
  for (const core::LanguageRecord& r : records.all())
    if (std::find(r.pictureNames.begin(), r.pictureNames.end(), name) != r.pictureNames.end()) return true;
  constexpr std::string_view kPrefix = "spr_picture_";
  if (!name.starts_with(kPrefix)) return false;
  std::string_view rest = std::string_view(name).substr(kPrefix.size());
  // The first and last underscores split "en_3_2" into "en", "3" and "2". With a single underscore
  // both positions are equal; with a third, the middle piece holds an underscore and fails
  // isNumber. Only the form is judged, not whether that letter and slot exist.
  const auto a = rest.find('_'), b = rest.rfind('_');
  if (a == std::string_view::npos || a == b) return false;
  const std::string_view set = rest.substr(0, a);
  const core::LanguageRecord* r = records.find(std::string(set));
  if (!r || !r->pictureSet) return false;
  return isNumber(rest.substr(a + 1, b - a - 1)) && isNumber(rest.substr(b + 1));
}

std::vector<std::string> checkTable(engine::Game& game, const std::string& code, const LanguageTable& table) {
  std::vector<std::string> out;
  // Ends with this one problem, since there is no alphabet to hold the lines against.
  if (!isBuiltIn(game, code)) return {"no alphabet \"" + code + "\""};
  checkLetters(game, code, table, out);
  checkWords(game, code, table, out);
  return out;
}

std::vector<std::string> checkPool(const std::map<std::string, LanguageTable>& tables) {
  struct Use {
    std::string twemoji, keyword, where;
  };
  std::map<std::string, Use> bySprite;
  std::map<std::string, std::string> spriteOfTwemoji;
  std::vector<std::string> out;
  for (const auto& [code, table] : tables) {
    for (const WordLine& w : table.words) {
      const std::string where = code + ".tsv " + cellName(w.letter, w.slot);
      // Cuts off the language code and its underscore so that languages can be compared:
      // "en_apple" gives "apple". The min keeps substr within a sound shorter than that, which
      // gives an empty key word.
      const std::string keyword = w.sound.substr(std::min(w.sound.size(), code.size() + 1));
      // emplace keeps the first use of a sprite, and later uses are measured against it. The map
      // runs in order of language code, so the problem is reported at the later table or line.
      auto [it, fresh] = bySprite.emplace(w.sprite, Use{w.twemoji, keyword, where});
      if (!fresh && it->second.twemoji != w.twemoji)
        out.push_back(where + ": \"" + w.sprite + "\" shows " + w.twemoji + " but " + it->second.twemoji + " at " +
                      it->second.where);
      if (!fresh && it->second.keyword != keyword)
        out.push_back(where + ": \"" + w.sprite + "\" is called " + keyword + " but " + it->second.keyword + " at " +
                      it->second.where);
      auto [t, newTwemoji] = spriteOfTwemoji.emplace(w.twemoji, w.sprite);
      // The same rule seen from the picture's side: one source under two sprite names is reported,
      // while repeating the same pair is fine.
      if (!newTwemoji && t->second != w.sprite)
        out.push_back(where + ": " + w.twemoji + " is baked as \"" + t->second + "\" already, not as \"" + w.sprite +
                      "\"");
    }
  }
  return out;
}

}  // namespace content
