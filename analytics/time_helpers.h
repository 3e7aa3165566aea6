// Time spent in an activity, measured from a mark in an INI file of the app's storage
// ("roomstarttime.ini" [main] starttime, "langstarttime.ini" [main] langstarttime; process-clock
// milliseconds), and reported as coarse buckets: "spent_10" .. "spent_1000".
#pragma once
#include <cstdint>
#include <string>

#include "engine/game.h"

namespace analytics {

void timestart(engine::Game& game);
void timestartlangs(engine::Game& game);
// Milliseconds since the mark; 0 when there is no mark.
std::int64_t spenttime(engine::Game& game);
std::int64_t spenttimelangs(engine::Game& game);
bool timeequals(engine::Game& game, double seconds);      // spenttime is over seconds × 1000
bool timeequalslang(engine::Game& game, double seconds);  // spenttimelangs is over seconds × 1000

// The bucket of a time in milliseconds: the first of 1000, 300, 240, 180, 120, 90, 50, 40, 30, 20,
// 10 seconds that it exceeds, as "spent_N"; "" for ten seconds or less.
std::string timeBucket(std::int64_t millis);

void send_time_event(engine::Game& game, const std::string& name, const std::string& activity,
                     const std::string& bucket);
// Sends the bucket of spenttime (nothing for ten seconds or less).
void send_event_timer(engine::Game& game, const std::string& name, const std::string& activity);
// Sends the bucket of spenttimelangs as "first_session_main_menu" (first session) or "general",
// activity "language_selection".
void send_eng_time_event(engine::Game& game);

}  // namespace analytics
