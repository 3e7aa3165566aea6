/*
 * Measures elapsed time by storing a start time in a small INI file and subtracting it from the
 * clock later, then sends the result as a coarse bucket. Rooms and language selection have
 * separate marks, so timing one does not disturb the other. timestart or timestartlangs has to run
 * first; without a mark the elapsed time is 0 and no bucket is sent.
 */
#include "analytics/time_helpers.h"

#include <cstdlib>

#include "analytics/send_event.h"
#include "core/helpers.h"
#include "core/ini.h"

namespace analytics {

namespace {

constexpr const char* kRoomMark = "roomstarttime.ini";
constexpr const char* kLangMark = "langstarttime.ini";

// The file is written with this one key, so a new mark replaces the old one.
void writeMark(engine::Game& game, const char* file, const char* key) {
  core::writeTextFile(game, file, std::string("[main]\n") + key + "=" + std::to_string(game.os().millis()) + "\n");
}

std::int64_t sinceMark(engine::Game& game, const char* file, const char* key) {
  const auto text = game.storage().read(file);
  if (!text) return 0;
  const auto value = core::iniValue(*text, "main", key);
  if (!value) return 0;
  char* end = nullptr;
  const long long mark = std::strtoll(value->c_str(), &end, 10);
  // Text that does not begin with a number counts as no mark.
  return end != value->c_str() ? game.os().millis() - mark : 0;
}

}  // namespace

void timestart(engine::Game& game) { writeMark(game, kRoomMark, "starttime"); }
void timestartlangs(engine::Game& game) { writeMark(game, kLangMark, "langstarttime"); }
std::int64_t spenttime(engine::Game& game) { return sinceMark(game, kRoomMark, "starttime"); }
std::int64_t spenttimelangs(engine::Game& game) { return sinceMark(game, kLangMark, "langstarttime"); }
// The comparison is strict: at exactly the given number of seconds the answer is still false.
bool timeequals(engine::Game& game, double seconds) { return spenttime(game) > seconds * 1000; }
bool timeequalslang(engine::Game& game, double seconds) { return spenttimelangs(game) > seconds * 1000; }

// The limits run from large to small, so the first one exceeded is the largest: 125000 ms gives
// "spent_120", while exactly 10000 ms gives "".
std::string timeBucket(std::int64_t millis) {
  for (int s : {1000, 300, 240, 180, 120, 90, 50, 40, 30, 20, 10})
    if (millis > static_cast<std::int64_t>(s) * 1000) return "spent_" + std::to_string(s);
  return "";
}

void send_time_event(engine::Game& game, const std::string& name, const std::string& activity,
                     const std::string& bucket) {
  send_event(game, name, activity, "spend_time", bucket);
}

void send_event_timer(engine::Game& game, const std::string& name, const std::string& activity) {
  const std::string bucket = timeBucket(spenttime(game));
  if (!bucket.empty()) send_time_event(game, name, activity, bucket);
}

void send_eng_time_event(engine::Game& game) {
  const std::string bucket = timeBucket(spenttimelangs(game));
  if (bucket.empty()) return;
  send_time_event(game, core::fs(game) ? "first_session_main_menu" : "general", "language_selection", bucket);
}

}  // namespace analytics
