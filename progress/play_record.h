// What the parents' progress page shows beyond the letters: the minutes the game was in the
// foreground on each local day (the last 60) and the day each letter was finished. Kept in one
// protected map file beside the store, written as store files are (old copy kept).
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <optional>
#include <string>

#include "engine/game.h"

namespace progress {

inline constexpr const char* kPlayRecordFile = "play_days.bin";
inline constexpr int kKeptDays = 60;
inline constexpr int kMinutesInDay = 24 * 60;
// The finish day of a letter completed before the record was kept: known finished, date unknown.
inline constexpr std::int64_t kBeforeRecords = 0;

class PlayRecord {
 public:
  explicit PlayRecord(engine::Game& game);

  // Reads the file again (after a restore, say); a missing file starts a record in which the letters
  // already completed carry no date.
  void load();
  // One more minute in the foreground today; saved.
  void addMinute();
  // The finish days follow the store: a letter newly completed is finished today, one no longer
  // completed (progress cleared) loses its day. Saved when anything changed.
  void noteLetters();

  int minutes(std::int64_t day) const;
  std::optional<std::int64_t> finishedDay(const std::string& code, int letter) const;
  std::int64_t today() const;

 private:
  engine::Game& game_;
  std::map<std::int64_t, int> minutes_;
  std::map<std::string, std::int64_t> finished_;  // "{code}_{n}"
  // Alphabets still unread when no record was found: their completed letters get kBeforeRecords
  // once they are read (or before the record is written).
  std::set<std::string> undated_;
  bool dateUnread(bool readNow);  // true when it dated any
  void dateCompleted(const std::string& code);
  void save();
};

PlayRecord& playRecord(engine::Game& game);

}  // namespace progress
