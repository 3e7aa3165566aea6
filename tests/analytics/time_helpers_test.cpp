// Time marks and the coarse buckets of time spent in an activity.
#include <gtest/gtest.h>

#include "analytics/time_helpers.h"
#include "progress/progress_store.h"
#include "tests/analytics/analytics_support.h"

namespace {

using namespace analytics_test;
using Names = std::vector<std::string>;

// The input is in milliseconds, the bucket names in seconds, and a threshold must be exceeded, not
// just reached: 10'000 gives no bucket and 10'001 gives spent_10. There is no step between 300 and
// 1000, so 1'000'000 is still spent_300. Zero and negative spans give empty text.
TEST(TimeHelpers, BucketsAreTheFirstThresholdExceeded) {
  const struct {
    std::int64_t millis;
    const char* bucket;
  } cases[] = {{95'000, "spent_90"},  {10'000, ""},          {10'001, "spent_10"},   {0, ""},
               {-5'000, ""},          {1'000'001, "spent_1000"}, {1'000'000, "spent_300"}, {300'500, "spent_300"},
               {50'000, "spent_40"},  {240'001, "spent_240"}, {20'001, "spent_20"}};
  for (const auto& c : cases) EXPECT_EQ(analytics::timeBucket(c.millis), c.bucket) << c.millis;
}

TEST(TimeHelpers, MarksMeasureTheProcessClock) {
  TestGame t;
  EXPECT_EQ(analytics::spenttime(t.game()), 0) << "no mark yet";
  t.os().setMillis(5'000);
  analytics::timestart(t.game());
  t.os().setMillis(12'000);
  analytics::timestartlangs(t.game());
  t.os().setMillis(20'000);
  // The two marks are independent: 20'000 - 5'000 = 15'000 for one and 20'000 - 12'000 = 8'000 for
  // the other.
  EXPECT_EQ(analytics::spenttime(t.game()), 15'000);
  EXPECT_EQ(analytics::spenttimelangs(t.game()), 8'000);
  // Despite the name this asks whether more than the given seconds have passed: 15 exceeds 14.9
  // but not 15.
  EXPECT_TRUE(analytics::timeequals(t.game(), 14.9));
  EXPECT_FALSE(analytics::timeequals(t.game(), 15));
  EXPECT_FALSE(analytics::timeequalslang(t.game(), 8));
  // The marks live in this file, and one that cannot be read counts as no mark, giving 0.
  t.storage().write("roomstarttime.ini", "garbage without a section");
  EXPECT_EQ(analytics::spenttime(t.game()), 0);
}

TEST(TimeHelpers, TimeEventsCarryTheActivityAndTheBucket) {
  TestGame t;
  client(t).initialise();
  client(t).allowed_metrica_folders = {"en", "general", "first_session_main_menu"};
  progress::clearMainSettings(t.game());
  analytics::timestart(t.game());
  analytics::timestartlangs(t.game());
  t.os().setMillis(95'000);
  analytics::send_event_timer(t.game(), "en", "Aa");
  analytics::send_eng_time_event(t.game());
  // The start counter picks the event name: the first call went to first_session_main_menu, the
  // same call now goes to general.
  progress::gameProgress(t.game()).set("startCounter", 2);
  analytics::send_eng_time_event(t.game());
  EXPECT_EQ(reported(t, "en"), Names{R"({"Aa":{"spend_time":"spent_90"}})"});
  EXPECT_EQ(reported(t, "first_session_main_menu"), Names{R"({"language_selection":{"spend_time":"spent_90"}})"});
  EXPECT_EQ(reported(t, "general"), Names{R"({"language_selection":{"spend_time":"spent_90"}})"});
  // Sets the mark anew at 95'000, so the next reading is exactly 10'000.
  analytics::timestart(t.game());
  t.os().setMillis(105'000);
  analytics::send_event_timer(t.game(), "en", "Bb");
  EXPECT_EQ(reported(t, "en").size(), 1u) << "exactly ten seconds sends nothing";
}

}  // namespace
