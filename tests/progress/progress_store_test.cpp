// The progress store: fresh starts, the reading rules, the repairs and the Russian upgrade.
#include <gtest/gtest.h>

#include "tests/progress/store_support.h"

namespace {

using progress::LetterStatus;
using namespace store_test;
using testing_support::TestGame;

// The store starts from an empty directory here, so what is checked are defaults and nothing is
// read back. The list of file names is used twice: its entries must exist on disk, and its length
// is pinned at 223, so a list that lost entries could not let the existence loop pass unnoticed.
TEST(ProgressStore, FirstStartWritesTheWholeFreshStore) {
  TestGame t;
  startUp(t.game());
  const auto& p = progress::gameProgress(t.game());
  for (const std::string& code : testing_support::builtInRecords().codes())
    EXPECT_TRUE(isFreshAlphabet(p, code)) << code;
  EXPECT_EQ(p.getInt("startCounter"), 1);
  EXPECT_TRUE(p.getBool("sound"));
  EXPECT_TRUE(p.getBool("vibration"));
  EXPECT_TRUE(p.getBool("jolting"));
  EXPECT_EQ(p.getInt("exit"), 0);
  // These two keys must be absent, not merely false or empty. The getters give the same answer for
  // a missing key as for a default value, so only has() can tell the two apart.
  EXPECT_FALSE(p.has("mainGameHelpPt"));
  EXPECT_FALSE(p.has("downloadedLanguages"));
  for (const auto& name : storeFileNames()) EXPECT_TRUE(fsys::exists(t.dir() / name)) << name;
  EXPECT_EQ(storeFileNames().size(), 223u);
}

TEST(ProgressStore, FreshLanguageFollowsTheDevice) {
  const struct {
    const char* device;
    // Only the language changes with the device. "es" and "ru" are taken over, while "pt" starts
    // in English although the store keeps a Portuguese alphabet, and so does an empty device
    // language.
    const char* language;
  } cases[] = {{"es", "es"}, {"ru", "ru"}, {"pt", "en"}, {"en", "en"}, {"de", "en"}, {"", "en"}};
  for (const auto& c : cases) {
    TestGame t({.deviceLanguage = c.device});
    startUp(t.game());
    EXPECT_EQ(progress::gameProgress(t.game()).getText("language"), c.language) << c.device;
  }
}

TEST(ProgressStore, SecondStartRaisesTheCounterAndKeepsEverythingElse) {
  TestGame first;
  writeMarkedStore(first);
  progress::gameProgress(first.game()).set("mainGameHelpEs", true);
  progress::saveSettings(first.game());
  // A copy by value, not a reference: the edits below turn it into the expected state without
  // touching the first game.
  progress::GameProgress before = progress::gameProgress(first.game());

  // The second game shares only the files with the first, so whatever survives must have gone
  // through the disk.
  TestGame second;
  copyFiles(first.dir(), second.dir());
  startUp(second.game());
  const auto& after = progress::gameProgress(second.game());
  EXPECT_EQ(after.getInt("startCounter"), 6);
  before.set("startCounter", 6);
  // Loading adds the keys a fresh map leaves out.
  before.set("mainGameHelpPt", false);
  before.set("downloadedLanguages", "");
  before.set("availableLanguages", "");
  // Whole maps are compared, so a key too many or too few fails as well as a wrong value.
  EXPECT_EQ(after.settings, before.settings);
  EXPECT_EQ(after.alphabets, before.alphabets);
}

TEST(ProgressStore, ShortLanguageCodesReadAsEnglish) {
  for (const char* stored : {"", "e", "Я", "es", "xx"}) {
    TestGame t;
    startUp(t.game());
    progress::gameProgress(t.game()).set("language", stored);
    progress::saveSettings(t.game());
    TestGame next;
    copyFiles(t.dir(), next.dir());
    startUp(next.game());
    // The rule counts characters, not bytes. "Я" is one character but two bytes in UTF-8, so
    // size() alone would let it through and it needs its own exception. "xx" is kept: the length
    // decides, not whether an alphabet of that name exists.
    const std::string want = std::string(stored).size() >= 2 && std::string(stored) != "Я" ? stored : "en";
    EXPECT_EQ(progress::gameProgress(next.game()).getText("language"), want) << stored;
    // A counter of 2 shows that only the language was replaced. Had the settings been reset as a
    // whole, it would be 1 again.
    EXPECT_EQ(progress::gameProgress(next.game()).getInt("startCounter"), 2) << stored;
  }
}

// Which part of a marked store survives when one of its files is missing, and its copy too.
struct LostFile {
  std::string file;
  // True when the loss resets the settings too, which shows as a start counter of 1 instead of 6.
  bool settingsFresh;
  // Codes that must come back fresh. The test requires marked progress from each code not listed
  // here.
  std::vector<std::string> freshAlphabets;
};

TEST(ProgressStore, AMissingFileResetsOnlyWhatTheReadingRulesSay) {
  // Losing the configuration costs the settings alone, losing an alphabet's own file costs the
  // settings and that alphabet, and losing one letter or medal file costs its alphabet. A lost
  // ru_medals_20.bin resets all of Russian, unlike a lost ru_20.bin, which a later test shows to
  // renew only letters 9 to 33.
  const LostFile cases[] = {
      {"config_new.bin", true, {}},
      {"pt.bin", true, {"pt"}},
      {"en.bin", true, {"en"}},
      {"es_medals_5.bin", false, {"es"}},
      {"es_5.bin", false, {"es"}},
      {"en_26.bin", false, {"en"}},
      {"pt_medals_23.bin", false, {"pt"}},
      {"ru_8.bin", false, {"ru"}},
      {"ru_medals_20.bin", false, {"ru"}},
  };
  for (const auto& c : cases) {
    // With a Spanish device, fresh settings give "es" and the marked store gives "ru", so the
    // language alone tells which of the two was used.
    TestGame first({.deviceLanguage = "es"});
    writeMarkedStore(first);
    TestGame next({.deviceLanguage = "es"});
    copyFiles(first.dir(), next.dir());
    fsys::remove(next.dir() / c.file);
    // The copy has to go as well, or the start would read it and nothing would be reset.
    fsys::remove(next.dir() / (c.file + progress::kCopySuffix));
    startUp(next.game());
    const auto& p = progress::gameProgress(next.game());
    if (c.settingsFresh) {
      EXPECT_EQ(p.getInt("startCounter"), 1) << c.file;
      EXPECT_TRUE(p.getBool("sound")) << c.file;
      EXPECT_EQ(p.getText("language"), "es") << c.file;
      EXPECT_EQ(p.getInt("exit"), 0) << c.file;
    } else {
      EXPECT_EQ(p.getInt("startCounter"), 6) << c.file;
      EXPECT_FALSE(p.getBool("sound")) << c.file;
      EXPECT_EQ(p.getText("language"), "ru") << c.file;
    }
    for (const std::string& code : testing_support::builtInRecords().codes()) {
      const bool fresh = std::find(c.freshAlphabets.begin(), c.freshAlphabets.end(), code) != c.freshAlphabets.end();
      if (fresh) EXPECT_TRUE(isFreshAlphabet(p, code)) << c.file << " " << code;
      else EXPECT_TRUE(hasMarkedProgress(p, code)) << c.file << " " << code;
    }
    EXPECT_TRUE(fsys::exists(next.dir() / c.file)) << "written again: " << c.file;
  }
}

TEST(ProgressStore, EarlyLetterRepairLeavesAtMostOneOfTheFirstThreeOpen) {
  using S = LetterStatus;
  // The last open letter of the three keeps its status and the open ones before it become
  // Completed. In the first case letters 1, 2 and 3 are all open, so 1 and 2 are completed and 3
  // stays JustUnlocked. Locked and Completed letters are left as they are.
  const struct {
    S stored[3];
    S repaired[3];
  } cases[] = {
      {{S::Unlocked, S::InProgress, S::JustUnlocked}, {S::Completed, S::Completed, S::JustUnlocked}},
      {{S::InProgress, S::Unlocked, S::Locked}, {S::Completed, S::Unlocked, S::Locked}},
      {{S::JustUnlocked, S::Locked, S::Locked}, {S::JustUnlocked, S::Locked, S::Locked}},
      {{S::InProgress, S::Completed, S::InProgress}, {S::Completed, S::Completed, S::InProgress}},
      {{S::Completed, S::Completed, S::Locked}, {S::Completed, S::Completed, S::Locked}},
      {{S::Locked, S::Locked, S::Locked}, {S::Locked, S::Locked, S::Locked}},
  };
  for (const auto& c : cases) {
    TestGame t;
    startUp(t.game());
    for (int n = 1; n <= 3; ++n) progress::gameProgress(t.game()).letter("en", n)->status = c.stored[n - 1];
    // Letter 4 is open in each case and must stay so, even next to an open earlier letter, because
    // the repair looks at the first three only.
    progress::gameProgress(t.game()).letter("en", 4)->status = S::InProgress;
    progress::saveSettings(t.game());
    // The load reads the saved files back into the same game, and the repair happens during this
    // load, not during the save.
    ASSERT_EQ(progress::loadProgressSettingsEN(t.game()), 0);
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(progress::gameProgress(t.game()).letter("en", n)->status, c.repaired[n - 1])
          << "letter " << n << " from " << static_cast<int>(c.stored[0]) << static_cast<int>(c.stored[1])
          << static_cast<int>(c.stored[2]);
    EXPECT_EQ(progress::gameProgress(t.game()).letter("en", 4)->status, S::InProgress);
  }
}

TEST(ProgressStore, AnOldRussianStoreOfEightLettersGrowsToTheWholeAlphabet) {
  TestGame first;
  startUp(first.game());
  for (int n = 1; n <= 8; ++n) {
    auto* l = progress::gameProgress(first.game()).letter("ru", n);
    l->status = LetterStatus::Completed;
    // Medal slots are numbered from 1 to kMedalSlots, not from 0. Filling them all gives the count
    // of 10 expected after the upgrade.
    for (int j = 1; j <= progress::kMedalSlots; ++j) l->medal[j] = 1;
  }
  progress::saveSettings(first.game());
  TestGame next;
  copyFiles(first.dir(), next.dir());
  for (int n = 9; n <= 33; ++n)  // an older store knew neither these letters nor copies
    for (const auto& name : {progress::letterFileName("ru", n), progress::medalFileName("ru", n)}) {
      fsys::remove(next.dir() / name);
      fsys::remove(next.dir() / (name + progress::kCopySuffix));
    }
  // The two loads are called directly instead of a whole start. No save runs in between, so files
  // found afterwards were written by the Russian load itself.
  ASSERT_EQ(progress::loadMainSettings(next.game()), 0);
  ASSERT_EQ(progress::loadProgressSettingsRU(next.game()), 0);
  const auto& p = progress::gameProgress(next.game());
  ASSERT_EQ(p.alphabet("ru")->size(), 33u);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(p.letter("ru", n)->medalCount(), 10);
  // Letter 9 opens because letters 1 to 8 are all completed; the rest of the new letters wait
  // behind it.
  EXPECT_EQ(p.letter("ru", 9)->status, LetterStatus::JustUnlocked);
  for (int n = 10; n <= 33; ++n) EXPECT_EQ(p.letter("ru", n)->status, LetterStatus::Locked) << n;
  for (int n = 9; n <= 33; ++n) {
    EXPECT_EQ(p.letter("ru", n)->medalCount(), 0) << n;
    // The new letters are written at once, before any save.
    EXPECT_TRUE(fsys::exists(next.dir() / progress::letterFileName("ru", n))) << n;
    EXPECT_TRUE(fsys::exists(next.dir() / progress::medalFileName("ru", n))) << n;
  }
}

TEST(ProgressStore, ALostLaterRussianLetterFileRenewsLettersNineOnward) {
  TestGame first;
  startUp(first.game());
  for (int n = 1; n <= 19; ++n) {
    auto* l = progress::gameProgress(first.game()).letter("ru", n);
    // Letters 9 to 18 are completed and 19 is in progress, each with a medal, so the renewal has
    // real progress to remove. Their files stay whole; only letter 20 is lost.
    l->status = n <= 18 ? LetterStatus::Completed : LetterStatus::InProgress;
    l->medal[1] = 1;
  }
  progress::saveSettings(first.game());
  TestGame next;
  copyFiles(first.dir(), next.dir());
  fsys::remove(next.dir() / "ru_20.bin");
  fsys::remove(next.dir() / "ru_20.bin.prev");  // with its copy whole, nothing would be lost
  startUp(next.game());
  const auto& p = progress::gameProgress(next.game());
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(p.letter("ru", n)->status, LetterStatus::Completed) << n;
    EXPECT_EQ(p.letter("ru", n)->medal.at(1), 1) << n;
  }
  // Letters 1..8 are all completed, so letter 9 opens again.
  EXPECT_EQ(p.letter("ru", 9)->status, LetterStatus::JustUnlocked);
  // Letters 9 to 19 had one medal each before the loss, so a zero here proves they were renewed
  // and not read from their whole files.
  for (int n = 9; n <= 33; ++n) EXPECT_EQ(p.letter("ru", n)->medalCount(), 0) << n;
  for (int n = 10; n <= 33; ++n) EXPECT_EQ(p.letter("ru", n)->status, LetterStatus::Locked) << n;
}

TEST(ProgressStore, MedalMapsComeBackWithIntegerSlotsOneToTen) {
  TestGame t;
  startUp(t.game());
  // A medal file with extra keys and a missing slot, written by hand.
  core::FlatMap odd;
  // Odd slots hold 1 and even slots 0, so a slot read under the wrong number shows up. Slot 10 is
  // left out on purpose.
  for (int j = 1; j <= 9; ++j) odd[std::to_string(j)] = j % 2;
  odd["11"] = 1;
  odd["extra"] = 1;
  // Writing the map through the store gives the file a valid header, so the load meets odd keys in
  // a readable file and not a damaged one.
  ASSERT_TRUE(t.game().service<progress::ProgressStore>().writeMap("es_medals_3.bin", odd));
  ASSERT_EQ(progress::loadProgressSettingsES(t.game()), 0);
  const auto& medal = progress::gameProgress(t.game()).letter("es", 3)->medal;
  std::map<int, int> want;
  // The missing slot 10 comes back as 0, and "11" and "extra" are gone. The keys are integers now,
  // so slot 10 sorts after 9, not after 1 as it would as text.
  for (int j = 1; j <= 10; ++j) want[j] = j <= 9 ? j % 2 : 0;
  EXPECT_EQ(medal, want);
}

TEST(ProgressStore, ClearedSettingsWithoutAlphabetsSaveOnlyTheConfiguration) {
  TestGame t;
  progress::clearMainSettings(t.game());
  progress::saveSettings(t.game());
  // Without alphabets there are no letter or medal files to write. The first write of a file also
  // makes its copy, hence two names for one file.
  EXPECT_EQ(t.storage().list(""), (std::vector<std::string>{"config_new.bin", "config_new.bin.prev"}));
}

TEST(ProgressStore, ReadersTreatMissingAndMistypedValuesAsFalseZeroOrEmpty) {
  progress::GameProgress p;
  p.set("text", "yes");
  p.set("one", 1);
  p.set("flag", true);
  EXPECT_FALSE(p.getBool("missing"));
  EXPECT_EQ(p.getInt("missing"), 0);
  EXPECT_EQ(p.getText("missing"), "");
  // Text is never parsed: "yes" is not true, and it is not a number either.
  EXPECT_FALSE(p.getBool("text"));
  EXPECT_EQ(p.getInt("text"), 0);
  // Switches and integers read as each other, 1 as true and true as 1, but an integer does not
  // turn into text.
  EXPECT_TRUE(p.getBool("one"));
  EXPECT_EQ(p.getInt("flag"), 1);
  EXPECT_EQ(p.getText("one"), "");
  // No alphabet has been loaded here, so there is no letter to point to. Callers get null and must
  // be ready for it.
  EXPECT_EQ(p.letter("en", 1), nullptr);
}

}  // namespace
