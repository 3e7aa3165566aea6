#include "progress/game_progress.h"

#include "core/language_records.h"

namespace progress {

std::map<int, int> LetterProgress::emptyMedals() {
  std::map<int, int> m;
  for (int j = 1; j <= kMedalSlots; ++j) m[j] = 0;
  return m;
}

int LetterProgress::medalCount() const {
  int n = 0;
  for (const auto& [slot, value] : medal)
    if (value == 1) ++n;
  return n;
}

bool GameProgress::getBool(const std::string& key) const {
  auto it = settings.find(key);
  if (it == settings.end()) return false;
  if (auto* b = std::get_if<bool>(&it->second)) return *b;
  if (auto* i = std::get_if<int>(&it->second)) return *i != 0;
  return false;
}

int GameProgress::getInt(const std::string& key) const {
  auto it = settings.find(key);
  if (it == settings.end()) return 0;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
  return 0;
}

std::string GameProgress::getText(const std::string& key) const {
  auto it = settings.find(key);
  if (it == settings.end()) return "";
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return "";
}

void GameProgress::readAll() {
  while (!unread.empty()) alphabet(std::string(*unread.begin()));  // a copy: reading erases the entry
}

Alphabet* GameProgress::alphabet(const std::string& code) {
  if (!unread.empty() && unread.erase(code) && readAlphabet) readAlphabet(code);
  auto it = alphabets.find(code);
  return it == alphabets.end() ? nullptr : &it->second;
}

const Alphabet* GameProgress::alphabet(const std::string& code) const {
  // Reading an unread alphabet changes what is known, not what the map means.
  if (isUnread(code)) return const_cast<GameProgress*>(this)->alphabet(code);
  auto it = alphabets.find(code);
  return it == alphabets.end() ? nullptr : &it->second;
}

LetterProgress* GameProgress::letter(const std::string& code, int index) {
  Alphabet* a = alphabet(code);
  if (!a) return nullptr;
  auto it = a->find(index);
  return it == a->end() ? nullptr : &it->second;
}

const LetterProgress* GameProgress::letter(const std::string& code, int index) const {
  const Alphabet* a = alphabet(code);
  if (!a) return nullptr;
  auto it = a->find(index);
  return it == a->end() ? nullptr : &it->second;
}

std::vector<std::string> storeAlphabets(engine::Game& game) { return core::languageRecords(game).codes(); }

int storeAlphabetSize(engine::Game& game, const std::string& code) {
  const core::LanguageRecord* r = core::languageRecord(game, code);
  return r ? r->size() : 0;
}

}  // namespace progress
