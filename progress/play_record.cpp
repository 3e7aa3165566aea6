#include "progress/play_record.h"

#include <charconv>

#include "progress/progress_store.h"

namespace progress {

namespace {

constexpr const char* kDayPrefix = "day_";
constexpr const char* kDonePrefix = "done_";

std::optional<std::int64_t> numberAfter(const std::string& key, std::string_view prefix) {
  if (key.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::int64_t v = 0;
  const char* first = key.data() + prefix.size();
  const char* last = key.data() + key.size();
  const auto [end, ec] = std::from_chars(first, last, v);
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return v;
}

std::string letterKey(const std::string& code, int letter) { return code + "_" + std::to_string(letter); }

bool isLetterKey(engine::Game& game, const std::string& key) {
  for (const std::string& code : storeAlphabets(game)) {
    const std::string prefix = std::string(code) + "_";
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    const auto n = numberAfter(key, prefix);
    return n && *n >= 1 && *n <= storeAlphabetSize(game, code);
  }
  return false;
}

}  // namespace

PlayRecord::PlayRecord(engine::Game& game) : game_(game) { load(); }

std::int64_t PlayRecord::today() const { return game_.os().localDay(); }

void PlayRecord::load() {
  minutes_.clear();
  finished_.clear();
  undated_.clear();
  auto& store = game_.service<ProgressStore>();
  const auto map = store.readMap(kPlayRecordFile);
  if (!map) {
    // No record yet: what is completed now was finished on a day nobody wrote down.
    for (const std::string& code : storeAlphabets(game_)) {
      if (gameProgress(game_).isUnread(code)) undated_.insert(code);
      else dateCompleted(code);
    }
    return;
  }
  // Only what the record may hold is kept: recent days, sensible counts, letters that exist.
  const std::int64_t first = today() - kKeptDays + 1;
  for (const auto& [key, value] : *map) {
    const int* v = std::get_if<int>(&value);
    if (!v) continue;
    if (const auto day = numberAfter(key, kDayPrefix)) {
      if (*day >= first && *day <= today() && *v > 0 && *v <= kMinutesInDay) minutes_[*day] = *v;
    } else if (key.compare(0, 5, kDonePrefix) == 0 && isLetterKey(game_, key.substr(5)) && *v >= 0 && *v <= today()) {
      finished_[key.substr(5)] = *v;
    }
  }
}

void PlayRecord::addMinute() {
  int& m = minutes_[today()];
  if (m >= kMinutesInDay) return;
  ++m;
  while (!minutes_.empty() && minutes_.begin()->first < today() - kKeptDays + 1) minutes_.erase(minutes_.begin());
  save();
}

void PlayRecord::dateCompleted(const std::string& code) {
  if (const Alphabet* a = gameProgress(game_).alphabet(code))
    for (const auto& [n, letter] : *a)
      if (letter.status == LetterStatus::Completed) finished_[letterKey(code, n)] = kBeforeRecords;
}

bool PlayRecord::dateUnread(bool readNow) {
  bool dated = false;
  for (auto it = undated_.begin(); it != undated_.end();) {
    if (!readNow && gameProgress(game_).isUnread(*it)) {
      ++it;
      continue;
    }
    dateCompleted(*it);
    it = undated_.erase(it);
    dated = true;
  }
  return dated;
}

void PlayRecord::noteLetters() {
  bool changed = dateUnread(false);
  for (const std::string& code : storeAlphabets(game_)) {
    if (gameProgress(game_).isUnread(code)) continue;  // its letters are as the record last saw them
    const Alphabet* a = gameProgress(game_).alphabet(code);
    if (!a) continue;
    for (const auto& [n, letter] : *a) {
      const std::string key = letterKey(code, n);
      const bool done = letter.status == LetterStatus::Completed;
      if (done && !finished_.count(key)) finished_[key] = today(), changed = true;
      if (!done && finished_.erase(key)) changed = true;
    }
  }
  if (changed) save();
}

int PlayRecord::minutes(std::int64_t day) const {
  const auto it = minutes_.find(day);
  return it == minutes_.end() ? 0 : it->second;
}

std::optional<std::int64_t> PlayRecord::finishedDay(const std::string& code, int letter) const {
  if (undated_.count(code)) {
    // Not dated yet: a completed letter of it was finished before the record.
    const LetterProgress* l = gameProgress(game_).letter(code, letter);
    if (l && l->status == LetterStatus::Completed) return kBeforeRecords;
    return std::nullopt;
  }
  const auto it = finished_.find(letterKey(code, letter));
  if (it == finished_.end()) return std::nullopt;
  return it->second;
}

void PlayRecord::save() {
  dateUnread(true);  // a written record is never asked to date them again
  FlatMap map;
  for (const auto& [day, m] : minutes_) map[kDayPrefix + std::to_string(day)] = m;
  for (const auto& [key, day] : finished_) map[kDonePrefix + key] = static_cast<int>(day);
  game_.service<ProgressStore>().writeMap(kPlayRecordFile, map);
}

PlayRecord& playRecord(engine::Game& game) { return game.service<PlayRecord>(); }

}  // namespace progress
