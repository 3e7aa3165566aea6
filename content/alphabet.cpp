#include "content/alphabet.h"

#include <array>
#include <cctype>
#include <string_view>

#include "core/language_records.h"
#include "core/session.h"
#include "core/stored_settings.h"

namespace content {

namespace {

const core::LetterRecord* letterAt(const std::string& code, int index) {
  const core::LanguageRecord* r = core::languageRecord(code);
  return r ? r->letter(index) : nullptr;
}

}  // namespace

const core::LetterRecord* letterRecord(const std::string& code, int index) { return letterAt(code, index); }

int getAlphabetSize(const std::string& code) {
  const core::LanguageRecord* r = core::languageRecord(code);
  return r ? r->size() : kDownloadedAlphabetSize;
}

bool isBuiltIn(const std::string& code) { return core::languageRecord(code) != nullptr; }

std::string getLetter(const std::string& code, int index, bool upper, int kind) {
  static constexpr std::array<std::string_view, 3> kKinds{"full", "outline", "pouring"};
  const core::LetterRecord* l = letterAt(code, index);
  if (!l || kind < kFull || kind > kPouring) return {};
  const core::ArtRef& art = upper ? l->upperArt : l->lowerArt;
  const bool upperAsset = upper && l->capitalArt;
  return "spr_letter_" + art.set + "_" + std::to_string(art.number) + "_" + (upperAsset ? "uppercase" : "lowercase") +
         "_" + std::string(kKinds[kind - 1]);
}

std::string getLetterEvent(const std::string& code, int index) {
  const core::LetterRecord* l = letterAt(code, index);
  return l ? l->upper + l->lower : std::string();
}

std::string letterText(const std::string& code, int index, bool upper) {
  const core::LetterRecord* l = letterAt(code, index);
  return l ? (upper ? l->upper : l->lower) : std::string();
}

std::string getLetterSound(const std::string& code, int index) {
  const core::LetterRecord* l = letterAt(code, index);
  return l ? l->sound : std::string();
}

int get_lng_numb(const std::string& code) {
  const core::LanguageRecord* r = core::languageRecord(code);
  return r ? r->frame : 0;
}

std::string contentLanguage(const std::string& code) {
  if (isBuiltIn(code)) return code;
  const auto& all = core::languageRecords().all();
  return all.empty() ? std::string() : all.front().code;
}

std::string Lang(const std::string& storedLanguage) {
  std::string out = storedLanguage.substr(0, 2);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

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

std::string Lang(engine::Game& game) { return Lang(core::storedSettings(game).getText("language")); }

}  // namespace content
