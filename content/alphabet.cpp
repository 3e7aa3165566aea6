/*
 * Looks up the game's language records afresh on each call and keeps no copy of them here. Letter
 * lookups by code and index share one private helper, and where it finds no record the text
 * functions return an empty string. The forms without a code fill in the session's language, or
 * its letter too, and call the forms with one; Lang reads the stored setting instead.
 */
#include "content/alphabet.h"

#include <array>
#include <cctype>
#include <string_view>

#include "core/language_records.h"
#include "core/session.h"
#include "core/stored_settings.h"

namespace content {

namespace {

const core::LetterRecord* letterAt(engine::Game& game, const std::string& code, int index) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  return r ? r->letter(index) : nullptr;
}

}  // namespace

const core::LetterRecord* letterRecord(engine::Game& game, const std::string& code, int index) {
  return letterAt(game, code, index);
}

// The fallback does not mean letters exist: a code without a record gets 26 here, while
// letterRecord gives nullptr for it.
int getAlphabetSize(engine::Game& game, const std::string& code) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  return r ? r->size() : kDownloadedAlphabetSize;
}

bool isBuiltIn(engine::Game& game, const std::string& code) { return core::languageRecord(game, code) != nullptr; }

std::string getLetter(engine::Game& game, const std::string& code, int index, bool upper, int kind) {
  static constexpr std::array<std::string_view, 3> kKinds{"full", "outline", "pouring"};
  const core::LetterRecord* l = letterAt(game, code, index);
  // The range check keeps kind - 1 inside kKinds: kind 3 reads element 2, while 0 or 4 would read
  // outside the array.
  if (!l || kind < kFull || kind > kPouring) return {};
  const core::ArtRef& art = upper ? l->upperArt : l->lowerArt;
  // An upper-case request without capitalArt still takes the upper art's set and number, but the
  // name says lowercase: set x, number 5, kind 2 gives spr_letter_x_5_lowercase_outline.
  const bool upperAsset = upper && l->capitalArt;
  return "spr_letter_" + art.set + "_" + std::to_string(art.number) + "_" + (upperAsset ? "uppercase" : "lowercase") +
         "_" + std::string(kKinds[kind - 1]);
}

std::string getLetterEvent(engine::Game& game, const std::string& code, int index) {
  const core::LetterRecord* l = letterAt(game, code, index);
  return l ? l->upper + l->lower : std::string();
}

std::string letterText(engine::Game& game, const std::string& code, int index, bool upper) {
  const core::LetterRecord* l = letterAt(game, code, index);
  return l ? (upper ? l->upper : l->lower) : std::string();
}

std::string getLetterSound(engine::Game& game, const std::string& code, int index) {
  const core::LetterRecord* l = letterAt(game, code, index);
  return l ? l->sound : std::string();
}

// A 0 may be a record's own frame or no record; isBuiltIn tells them apart.
int get_lng_numb(engine::Game& game, const std::string& code) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  return r ? r->frame : 0;
}

// The fallback is whichever record comes first, so their order decides it; with no records the
// result is empty.
std::string contentLanguage(engine::Game& game, const std::string& code) {
  if (isBuiltIn(game, code)) return code;
  const auto& all = core::languageRecords(game).all();
  return all.empty() ? std::string() : all.front().code;
}

// "ru" gives "Ru", and an empty code stays empty. The cast matters because toupper is undefined
// for negative char values.
std::string Lang(const std::string& storedLanguage) {
  std::string out = storedLanguage.substr(0, 2);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

bool is_local_lng(const core::LanguageRecords& records, const std::string& code) {
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return records.find(lower) != nullptr;
}

bool is_local_lng(engine::Game& game, const std::string& code) {
  return is_local_lng(core::languageRecords(game), code);
}

int getAlphabetSize(engine::Game& game) { return getAlphabetSize(game, core::session(game).language); }

std::string getLetter(engine::Game& game, int index, bool upper, int kind) {
  return getLetter(game, core::session(game).language, index, upper, kind);
}

std::string getLetterEvent(engine::Game& game) {
  const auto& s = core::session(game);
  return getLetterEvent(game, s.language, s.currentLetter);
}

std::string getLetterSound(engine::Game& game, int index) {
  return getLetterSound(game, core::session(game).language, index);
}

std::string Lang(engine::Game& game) { return Lang(core::storedSettings(game).getText("language")); }

}  // namespace content
