// The record behind the parents' progress page: minutes in the foreground per local day, and the
// day each letter was finished, kept in a protected map file within bounds.
#include "progress/play_record.h"

#include "engine/async_event.h"
#include "progress/protected_map.h"
#include "tests/menu/menu_fixture.h"
#include "tests/progress/store_support.h"

namespace {

using menu_test::MenuGame;

void post(MenuGame& m, const char* name) {
  engine::AsyncEvent ev;
  ev.name = name;
  m.game().postAsync(ev);
}

int minutes(MenuGame& m) { return progress::playRecord(m.game()).minutes(progress::playRecord(m.game()).today()); }

TEST(PlayRecord, CountsWholeMinutesInTheForegroundOnly) {
  MenuGame m;
  const int minute = m.game().frames(60);
  m.step(2 * minute + 10);
  EXPECT_EQ(minutes(m), 2);
  post(m, engine::kBeforeBackground);
  m.step(3 * minute);
  EXPECT_EQ(minutes(m), 2) << "time in the background is not play";
  post(m, "afterResume");
  m.step(minute);
  EXPECT_EQ(minutes(m), 3);
  // Each minute is on the disk as soon as it is counted.
  progress::playRecord(m.game()).load();
  EXPECT_EQ(minutes(m), 3);
}

TEST(PlayRecord, ANewDayStartsItsOwnCount) {
  MenuGame m;
  auto& record = progress::playRecord(m.game());
  const std::int64_t first = record.today();
  m.step(m.game().frames(60));
  m.t().os().setFirstDay(first + 1);
  m.step(2 * m.game().frames(60));
  EXPECT_EQ(record.minutes(first), 1);
  EXPECT_EQ(record.minutes(first + 1), 2);
}

TEST(PlayRecord, ReadsOnlyWhatItMayHold) {
  MenuGame m;
  auto& record = progress::playRecord(m.game());
  const std::int64_t today = record.today();
  core::FlatMap map{
      {"day_" + std::to_string(today), 25},            // kept
      {"day_" + std::to_string(today - 59), 7},        // the oldest day kept
      {"day_" + std::to_string(today - 60), 9},        // too old
      {"day_" + std::to_string(today + 1), 9},         // a day still to come
      {"day_" + std::to_string(today - 1), 5000},      // more minutes than a day has
      {"day_x", 3},
      {"done_en_3", static_cast<int>(today - 2)},      // kept
      {"done_en_27", static_cast<int>(today)},         // English has 26 letters
      {"done_../x_1", static_cast<int>(today)},
      {"done_ru_4", std::string("yesterday")},
  };
  ASSERT_TRUE(m.t().storage().write(progress::kPlayRecordFile, progress::encodeProtectedMap(map)));
  record.load();
  EXPECT_EQ(record.minutes(today), 25);
  EXPECT_EQ(record.minutes(today - 59), 7);
  EXPECT_EQ(record.minutes(today - 60), 0);
  EXPECT_EQ(record.minutes(today + 1), 0);
  EXPECT_EQ(record.minutes(today - 1), 0);
  EXPECT_EQ(record.finishedDay("en", 3), today - 2);
  EXPECT_FALSE(record.finishedDay("en", 27));
  EXPECT_FALSE(record.finishedDay("ru", 4));
}

TEST(PlayRecord, ALetterIsFinishedOnTheDayItIsCompletedAndForgottenWhenCleared) {
  MenuGame m;
  auto& record = progress::playRecord(m.game());
  m.t().os().setFirstDay(20'700);
  m.progress().letter("es", 2)->status = progress::LetterStatus::Completed;
  progress::saveSettings(m.game());
  EXPECT_EQ(record.finishedDay("es", 2), 20'700);
  m.t().os().setFirstDay(20'701);
  progress::saveSettings(m.game());
  EXPECT_EQ(record.finishedDay("es", 2), 20'700) << "the first day stays";
  progress::clearProgressSettings(m.game(), "es");
  progress::saveSettings(m.game());
  EXPECT_FALSE(record.finishedDay("es", 2));
}

TEST(PlayRecord, LettersCompletedBeforeTheRecordHaveNoDate) {
  // A store from a game that kept no record: its completed letters were finished on unknown days.
  const auto older = testing_support::freshDirectory("older");
  {
    MenuGame m;
    m.progress().letter("pt", 1)->status = progress::LetterStatus::Completed;
    progress::saveSettings(m.game());
    m.t().storage().finishWrites();
    store_test::copyFiles(m.t().dir(), older);
  }
  std::filesystem::remove(older / progress::kPlayRecordFile);
  std::filesystem::remove(older / (std::string(progress::kPlayRecordFile) + progress::kCopySuffix));
  MenuGame m({.seedFrom = older});
  EXPECT_EQ(progress::playRecord(m.game()).finishedDay("pt", 1), progress::kBeforeRecords);
  EXPECT_FALSE(progress::playRecord(m.game()).finishedDay("pt", 2));
}

}  // namespace
