// The start reads only the current language's alphabet; the others are read when first asked for.
#include <gtest/gtest.h>

#include <map>

#include "progress/play_record.h"
#include "startup/game_controller.h"
#include "tests/progress/store_support.h"

namespace {

using namespace store_test;
using testing_support::TestGame;

// A marked store (every alphabet with the recognisable progress) whose language is `current`.
void writeStoreIn(TestGame& t, const std::string& current) {
  // The helper leaves the language at "ru", so the wanted one is set after it and saved once more.
  writeMarkedStoreWithCopies(t);
  progress::gameProgress(t.game()).set("language", current);
  progress::saveSettings(t.game());
}

// A later start in `second` over the store `first` wrote in `current`, read as the game starts.
void startOver(TestGame& first, TestGame& second, const std::string& current) {
  writeStoreIn(first, current);
  copyFiles(first.dir(), second.dir());
  progress::loadStoreForStart(second.game());
}

// Maps each store file and its copy to its bytes. A missing file reads as an empty string, so one
// that vanishes or appears with content between two calls shows as a difference. The play record
// is not among these names.
std::map<std::string, std::string> filesOf(const TestGame& t) {
  std::map<std::string, std::string> bytes;
  for (const auto& name : storeFileNames()) {
    bytes[name] = readBytes(t.dir() / name);
    bytes[copyOf(name)] = readBytes(t.dir() / copyOf(name));
  }
  return bytes;
}

// The parameter is the code of the language the store was last used in.
class StoreStart : public testing::TestWithParam<const char*> {};

TEST_P(StoreStart, OnlyTheCurrentAlphabetIsReadAndASaveLeavesTheOthersAlone) {
  const std::string current = GetParam();
  TestGame first, second;
  startOver(first, second, current);
  auto& p = progress::gameProgress(second.game());
  for (const std::string& code : testing_support::builtInRecords().codes())
    EXPECT_EQ(p.isUnread(code), code != current) << code;
  // A fresh alphabet has no medals and only its first letter open, so finding the marks proves
  // that the files were read.
  EXPECT_TRUE(hasMarkedProgress(p, current));

  // The start's save and a letter earned before the rest is read touch none of the unread files.
  const auto before = filesOf(second);
  (*p.alphabet(current))[5].status = progress::LetterStatus::Completed;
  progress::saveSettings(second.game());
  const auto after = filesOf(second);
  for (const auto& [name, bytes] : before) {
    // The separator after the code keeps a file of another alphabet from matching by its first
    // letters alone. The config's name is matched as a prefix, which covers its copy too.
    const bool ofCurrent = name.starts_with(current + "_") || name.starts_with(current + ".") ||
                           name.starts_with(progress::kConfigFileName);
    if (!ofCurrent) {
      EXPECT_EQ(after.at(name), bytes) << name;
    }
  }
  // Saving must not turn an unread alphabet into a read one.
  for (const std::string& code : testing_support::builtInRecords().codes())
    EXPECT_EQ(p.isUnread(code), code != current) << code;
}

TEST_P(StoreStart, ASwitchBeforeTheRestIsReadSeesTheRightLetters) {
  const std::string current = GetParam();
  TestGame first, second;
  startOver(first, second, current);
  auto& p = progress::gameProgress(second.game());
  for (const std::string& code : testing_support::builtInRecords().codes()) {
    // The start has already read this one, so it gets no switch and its letter 6 stays as it was.
    if (code == current) continue;
    // As the language list does: the choice is saved, then the menu asks for its letters.
    p.set("language", code);
    progress::saveSettings(second.game());
    // The order matters: looking up the marked letters is what asks for the alphabet, and only
    // afterwards must it count as read.
    EXPECT_TRUE(hasMarkedProgress(p, code)) << code;
    EXPECT_FALSE(p.isUnread(code)) << code;
    (*p.alphabet(code))[6].status = progress::LetterStatus::Completed;
    progress::saveSettings(second.game());
  }
  // The next start finds every alphabet's progress with the letter earned after each switch.
  TestGame third;
  copyFiles(second.dir(), third.dir());
  progress::loadStore(third.game());
  const auto& q = progress::gameProgress(third.game());
  for (const std::string& code : testing_support::builtInRecords().codes()) {
    EXPECT_TRUE(hasMarkedProgress(q, code)) << code;
    // With "es" as the start's language, letter 6 is completed in each other alphabet and must not
    // be in "es".
    const bool earned = code != current;
    EXPECT_EQ(q.letter(code, 6)->status == progress::LetterStatus::Completed, earned) << code;
  }
}

TEST_P(StoreStart, ClearingAnUnreadAlphabetIsNotUndoneByItsFiles) {
  const std::string current = GetParam();
  TestGame first, second;
  startOver(first, second, current);
  // Gives an alphabet the start left unread: "es" for "en", and "en" for the three other
  // parameters.
  const std::string other = current == "en" ? "es" : "en";
  // The marked files are still on disk here. Reading them after the clearing would bring the old
  // letters back, so both this game and the next start are checked.
  progress::clearProgressSettings(second.game(), other);
  progress::saveSettings(second.game());
  EXPECT_TRUE(isFreshAlphabet(progress::gameProgress(second.game()), other));
  TestGame third;
  copyFiles(second.dir(), third.dir());
  progress::loadStore(third.game());
  EXPECT_TRUE(isFreshAlphabet(progress::gameProgress(third.game()), other));
}

TEST_P(StoreStart, WithoutARecordTheUnreadAlphabetsKeepTheirUndatedLetters) {
  const std::string current = GetParam();
  TestGame first;
  writeStoreIn(first, current);
  // The copy below reads the directory itself, so the writes have to be there first.
  first.storage().finishWrites();
  TestGame second;
  copyFiles(first.dir(), second.dir());
  // The record and its copy both go, so that neither can supply a day.
  fsys::remove(second.dir() / progress::kPlayRecordFile);
  fsys::remove(second.dir() / copyOf(progress::kPlayRecordFile));
  progress::loadStoreForStart(second.game());
  auto& record = progress::playRecord(second.game());
  for (const std::string& code : testing_support::builtInRecords().codes()) {
    // The mark completes letter 1, so it counts as finished on an unknown day, while letter 2 is
    // only in progress and has no day at all.
    EXPECT_EQ(record.finishedDay(code, 1), progress::kBeforeRecords) << code;
    EXPECT_FALSE(record.finishedDay(code, 2)) << code;
  }
  // Written before the others are read: it still dates them as finished before the record.
  progress::saveSettings(second.game());
  (*progress::gameProgress(second.game()).alphabet(current))[7].status = progress::LetterStatus::Completed;
  progress::saveSettings(second.game());
  second.storage().finishWrites();
  TestGame third;
  copyFiles(second.dir(), third.dir());
  progress::loadStore(third.game());
  auto& later = progress::playRecord(third.game());
  for (const std::string& code : testing_support::builtInRecords().codes())
    EXPECT_EQ(later.finishedDay(code, 1), progress::kBeforeRecords) << code;
  // Letter 7 was completed while a record existed, so it gets a real day instead of the mark for
  // undated letters.
  EXPECT_EQ(later.finishedDay(current, 7), later.today());
}

// The language becomes the end of each test's name, as in "Languages/StoreStart.<test>/en".
INSTANTIATE_TEST_SUITE_P(Languages, StoreStart, testing::Values("en", "es", "ru", "pt"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The parameterised tests run under "Languages/StoreStart", so a plain test can use the bare suite
// name.
TEST(StoreStart, TheGameReadsTheRestOnceTheMenuIsShownAndChangesNoFile) {
  TestGame first;
  writeStoreIn(first, "es");
  TestGame second({.setupGame = true});
  // The files have to be in place before the start scene runs, as that is when the store is read.
  copyFiles(first.dir(), second.dir());
  const auto before = filesOf(second);
  second->startScene("rm_start");
  second.step(1);
  EXPECT_EQ(second->sceneName(), "newMainMenu");
  auto& p = progress::gameProgress(second.game());
  EXPECT_TRUE(p.isUnread("en"));
  second.step(8);
  EXPECT_TRUE(p.unread.empty());
  for (const std::string& code : testing_support::builtInRecords().codes())
    EXPECT_TRUE(hasMarkedProgress(p, code)) << code;
  const auto after = filesOf(second);
  for (const auto& [name, bytes] : before) {
    // The config is left out because a start changes it: it holds the start counter.
    if (!name.starts_with(progress::kConfigFileName)) {
      EXPECT_EQ(after.at(name), bytes) << name;
    }
  }
}

}  // namespace
