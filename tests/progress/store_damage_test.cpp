// Damaged store files, values of the wrong type, storage that refuses writes, and saves that skip
// what did not change: none of it may crash or cost progress that was not in the damaged file,
// and a damaged file whose copy is good costs nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/progress/store_support.h"

namespace progress {

// Recoveries print as "ru_15.bin damaged (copy damaged) -> fresh letters ru from 9".
void PrintTo(const Recovery& r, std::ostream* os) {
  // Both tables are indexed by the enum's number, so their order must follow the enumerators of
  // Recovery, and a new enumerator needs a new entry. The function stands in the namespace of
  // Recovery because GoogleTest finds PrintTo by the namespace of its argument.
  static const char* const faults[] = {"missing", "damaged", "unreadable", "wrong type", "lacks key", "at its largest"};
  static const char* const used[] = {"copy", "fresh settings", "fresh alphabet", "fresh letters", "not set", "largest"};
  *os << r.file << " " << faults[static_cast<int>(r.fault)];
  if (r.copyFault) *os << " (copy " << faults[static_cast<int>(*r.copyFault)] << ")";
  *os << " -> " << used[static_cast<int>(r.used)];
  if (!r.subject.empty()) *os << " " << r.subject;
  // Zero means that no first fresh letter was recorded, which works because letters are numbered
  // from 1.
  if (r.firstFreshLetter) *os << " from " << r.firstFreshLetter;
}

}  // namespace progress

namespace {

using progress::LetterStatus;
using namespace store_test;
using testing_support::TestGame;
using Fault = progress::Recovery::Fault;
using Used = progress::Recovery::Used;
using Recoveries = std::vector<progress::Recovery>;

const progress::ProgressStore& store(TestGame& t) { return t.game().service<progress::ProgressStore>(); }
// A reference into the game's own store, so it may only be used while the TestGame lives.
const Recoveries& recoveries(TestGame& t) { return store(t).recoveries(); }

std::string flipOneByte(std::string bytes) {
  // The middle byte of a file falls at size / 2, so 40 bytes give byte 20. XOR with a bit that is
  // not zero is sure to change it. The text must not be empty, as there would be no byte to flip.
  bytes[bytes.size() / 2] ^= 0x04;
  return bytes;
}

struct Damage {
  const char* what;
  // A plain function pointer is enough because the lambdas below capture nothing.
  std::string (*apply)(const std::string&);
};

// Each entry must leave bytes that do not decode, since the tests expect Fault::Damaged from all
// of them. The array is wrapped with a correct checksum, so it is refused only for its shape, and
// the wrong tag has the same 7 bytes in length as the real one.
const Damage kDamages[] = {
    {"truncated", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
    {"emptied", [](const std::string&) { return std::string(); }},
    {"one byte flipped", [](const std::string& b) { return flipOneByte(b); }},
    {"wrong format tag", [](const std::string& b) { return "ZZZMAP1" + b.substr(7); }},
    {"JSON of the wrong shape", [](const std::string&) { return progress::wrapBody(R"(["status",1])"); }},
    {"plain text", [](const std::string&) { return std::string("hello\n"); }},
};

// Which part of a marked store survives when one of its files is damaged.
struct DamagedFile {
  const char* file;
  bool settingsFresh;
  const char* freshAlphabet;  // "" for none
};

// A start reads an alphabet's own file twice: with the settings, and again with its letters.
std::size_t readsAtStart(const DamagedFile& f) { return f.settingsFresh && *f.freshAlphabet ? 2 : 1; }

// What a start records when a file and its copy are both unreadable in this way.
Recoveries resetsOf(const DamagedFile& f, Fault fault, Fault copyFault) {
  // The lists are compared in order, and the settings are read before the letters. So es.bin gives
  // FreshSettings and then FreshAlphabet, config_new.bin only the first and en_3.bin only the
  // second.
  Recoveries want;
  if (f.settingsFresh) want.emplace_back(f.file, fault, Used::FreshSettings);
  if (*f.freshAlphabet) want.emplace_back(f.file, fault, Used::FreshAlphabet, f.freshAlphabet);
  for (auto& r : want) r.copyFault = copyFault;
  return want;
}

// One file of each kind: the configuration, an alphabet's own file, letter files and a medal file.
// The Russian one lies below letter 9, where a loss resets the whole alphabet and not just the
// later letters.
const DamagedFile kDamagedFiles[] = {
    {"config_new.bin", true, ""},     {"es.bin", true, "es"},   {"en_3.bin", false, "en"},
    {"pt_medals_1.bin", false, "pt"}, {"ru_5.bin", false, "ru"},
};

// A damaged file is read from its copy: nothing is lost, and the file is whole again after the start.
TEST(StoreDamage, ADamagedFileWithAGoodCopyCostsNothing) {
  // The marked store is built once and copied for each of the 30 pairs of file and damage, so no
  // damage carries over to the next pair.
  TestGame first;
  writeMarkedStoreWithCopies(first);
  for (const auto& f : kDamagedFiles)
    for (const auto& d : kDamages) {
      SCOPED_TRACE(std::string(f.file) + ", " + d.what);
      TestGame next;
      copyFiles(first.dir(), next.dir());
      writeBytes(next.dir() / f.file, d.apply(readBytes(next.dir() / f.file)));
      startUp(next.game());
      const auto& p = progress::gameProgress(next.game());
      EXPECT_EQ(p.getInt("startCounter"), 6);
      EXPECT_EQ(p.getText("language"), "ru");
      for (const std::string& code : testing_support::builtInRecords().codes())
        EXPECT_TRUE(hasMarkedProgress(p, code)) << code;
      // The round brackets build a list of that many equal entries: two for es.bin, which is read
      // twice, and one for the others.
      EXPECT_EQ(recoveries(next), Recoveries(readsAtStart(f), {f.file, Fault::Damaged, Used::Copy}));
      EXPECT_TRUE(progress::decodeProtectedMap(readBytes(next.dir() / f.file)));
      // The copy must still decode too: writing the file again must not push the damaged bytes
      // into the copy's place.
      EXPECT_TRUE(progress::decodeProtectedMap(readBytes(next.dir() / copyOf(f.file))));
    }
}

// Only when the file and its copy are both damaged do the reading rules reset, and the store says what.
TEST(StoreDamage, ADamagedFileAndCopyCostOnlyWhatTheReadingRulesReset) {
  TestGame first;
  writeMarkedStoreWithCopies(first);
  for (const auto& f : kDamagedFiles)
    for (const auto& d : kDamages) {
      SCOPED_TRACE(std::string(f.file) + ", " + d.what);
      TestGame next;
      copyFiles(first.dir(), next.dir());
      // File and copy get the same kind of damage, each made from its own bytes, which may differ.
      for (const auto& name : {std::string(f.file), copyOf(f.file)})
        writeBytes(next.dir() / name, d.apply(readBytes(next.dir() / name)));
      startUp(next.game());
      const auto& p = progress::gameProgress(next.game());
      EXPECT_EQ(p.getInt("startCounter"), f.settingsFresh ? 1 : 6);
      EXPECT_EQ(p.getText("language"), f.settingsFresh ? "en" : "ru");
      for (const std::string& code : testing_support::builtInRecords().codes()) {
        // For config_new.bin the fresh alphabet is "", which matches no code, so all alphabets
        // must keep their progress.
        if (std::string(code) == f.freshAlphabet) EXPECT_TRUE(isFreshAlphabet(p, code)) << code;
        else EXPECT_TRUE(hasMarkedProgress(p, code)) << code;
      }
      EXPECT_EQ(recoveries(next), resetsOf(f, Fault::Damaged, Fault::Damaged));
      // Both are whole again after the start.
      EXPECT_TRUE(progress::decodeProtectedMap(readBytes(next.dir() / f.file)));
      EXPECT_TRUE(progress::decodeProtectedMap(readBytes(next.dir() / copyOf(f.file))));
    }
}

// One flipped bit in one medal file once cost three completed letters; now it costs at most the
// file's last change.
TEST(StoreDamage, AFlippedBitInAMedalFileCostsAtMostItsLastChange) {
  TestGame first;
  writeMarkedStore(first);
  auto& earned = progress::gameProgress(first.game());
  earned.letter("en", 3)->status = LetterStatus::Completed;
  // This save changes en_medals_2.bin after its first write, so the copy keeps the state before
  // medal 5. Letter 3's new status goes to a different file and must survive the damage untouched.
  earned.letter("en", 2)->medal[5] = 1;
  progress::saveSettings(first.game());
  TestGame next;
  copyFiles(first.dir(), next.dir());
  writeBytes(next.dir() / "en_medals_2.bin", flipOneByte(readBytes(next.dir() / "en_medals_2.bin")));
  startUp(next.game());
  const auto& p = progress::gameProgress(next.game());
  EXPECT_TRUE(hasMarkedProgress(p, "en")) << "letter 2 as before its last medal";
  EXPECT_EQ(p.letter("en", 3)->status, LetterStatus::Completed);
  EXPECT_EQ(p.getInt("startCounter"), 6);
}

// A missing file (or a link to nothing) is read from its whole copy as a damaged one is: deleting
// one medal file once cost the whole alphabet.
TEST(StoreDamage, AMissingFileWithAWholeCopyCostsNothing) {
  TestGame first;
  writeMarkedStoreWithCopies(first);
  for (const auto& f : kDamagedFiles)
    for (const bool link : {false, true}) {
      SCOPED_TRACE(std::string(f.file) + (link ? ", dangling link" : ", deleted"));
      TestGame next;
      copyFiles(first.dir(), next.dir());
      fsys::remove(next.dir() / f.file);
      // The link's target is never created. The name is still in the directory, yet opening it
      // finds nothing, and the store must report Missing just as for a deleted file.
      if (link) fsys::create_symlink(next.dir() / "gone.bin", next.dir() / f.file);
      startUp(next.game());
      const auto& p = progress::gameProgress(next.game());
      EXPECT_EQ(p.getInt("startCounter"), 6);
      EXPECT_EQ(p.getText("language"), "ru");
      for (const std::string& code : testing_support::builtInRecords().codes())
        EXPECT_TRUE(hasMarkedProgress(p, code)) << code;
      EXPECT_EQ(recoveries(next), Recoveries(readsAtStart(f), {f.file, Fault::Missing, Used::Copy}));
      // The rewrite is checked for the deleted file only; for the link, the test asks just that
      // the progress is read.
      if (!link) {
        EXPECT_TRUE(progress::decodeProtectedMap(readBytes(next.dir() / f.file))) << "written again";
      }
    }
}

// With its copy missing or damaged too, a missing file follows the reading rules, and the store names both.
TEST(StoreDamage, AMissingFileWithoutAWholeCopyIsNamedWithItsCopy) {
  const struct {
    const char* what;
    // Chooses between damaging the copy and removing it. The file itself is gone in both cases, so
    // only the copy's fault differs in the record.
    bool damageCopy;
    Fault copyFault;
  } cases[] = {
      {"copy missing", false, Fault::Missing},
      {"copy damaged", true, Fault::Damaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame first;
    writeMarkedStoreWithCopies(first);
    TestGame next;
    copyFiles(first.dir(), next.dir());
    fsys::remove(next.dir() / "es_medals_5.bin");
    const auto copy = next.dir() / copyOf("es_medals_5.bin");
    if (c.damageCopy) writeBytes(copy, flipOneByte(readBytes(copy)));
    else fsys::remove(copy);
    startUp(next.game());
    EXPECT_TRUE(isFreshAlphabet(progress::gameProgress(next.game()), "es"));
    EXPECT_EQ(recoveries(next), resetsOf({"es_medals_5.bin", false, "es"}, Fault::Missing, c.copyFault));
  }
}

// A folder in place of a store file: read from the copy, and the failing write is told once a run.
TEST(StoreDamage, AFolderInPlaceOfAFileIsReadFromItsCopyAndToldOnce) {
  TestGame first;
  writeMarkedStoreWithCopies(first);
  TestGame next;
  copyFiles(first.dir(), next.dir());
  fsys::remove(next.dir() / "en_2.bin");
  // A folder exists but cannot be read or replaced as a file, so the fault is Unreadable, not
  // Missing, and the writes to it keep failing.
  fsys::create_directory(next.dir() / "en_2.bin");
  startUp(next.game());
  auto& p = progress::gameProgress(next.game());
  for (const std::string& code : testing_support::builtInRecords().codes())
    EXPECT_TRUE(hasMarkedProgress(p, code)) << code;
  p.letter("en", 2)->medal[7] = 1;
  progress::saveSettings(next.game());
  // The second save meets the same folder again. The name must still be listed only once.
  progress::saveSettings(next.game());
  EXPECT_EQ(recoveries(next), (Recoveries{{"en_2.bin", Fault::Unreadable, Used::Copy}}));
  EXPECT_EQ(store(next).unwritableFiles(), std::vector<std::string>{"en_2.bin"});
  // One file that cannot be written must not stop the others: the medal set above belongs to
  // en_medals_2.bin, which has to be whole.
  EXPECT_TRUE(progress::decodeProtectedMap(readBytes(next.dir() / "en_medals_2.bin")));
}

// The game's storage writes in the background, flushed to the disk: once done, the next start
// reads every file and its copy as written, and no temporary file is left.
TEST(StoreDamage, DurableSavesReadBackWhole) {
  TestGame first({.durableWrites = true});
  writeMarkedStoreWithCopies(first);
  progress::gameProgress(first.game()).letter("pt", 7)->medal[2] = 1;
  progress::saveSettings(first.game());
  // Writes run in the background, so the directory is complete only after this call. Copying the
  // files earlier could miss some or catch a temporary file.
  first.storage().finishWrites();
  for (const auto& entry : fsys::directory_iterator(first.dir()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  TestGame next;
  copyFiles(first.dir(), next.dir());
  startUp(next.game());
  const auto& p = progress::gameProgress(next.game());
  for (const std::string& code : testing_support::builtInRecords().codes())
    EXPECT_TRUE(hasMarkedProgress(p, code)) << code;
  EXPECT_EQ(p.letter("pt", 7)->medal.at(2), 1);
  // An empty list shows that each file was read directly. Progress alone would not prove it, since
  // a good copy gives the same result.
  EXPECT_EQ(recoveries(next), Recoveries{});
}

TEST(StoreDamage, TemporaryFilesOfAKilledWriteAreRemovedAtTheNextStart) {
  TestGame first;
  writeMarkedStore(first);
  TestGame next;
  copyFiles(first.dir(), next.dir());
  // Both a file and its copy can have a temporary file left over, so both names are planted. Their
  // contents do not decode, and letter 3 must come from the real file.
  writeBytes(next.dir() / "en_3.bin.tmp", "half a fi");
  writeBytes(next.dir() / "en_3.bin.prev.tmp", "half");
  startUp(next.game());
  EXPECT_FALSE(fsys::exists(next.dir() / "en_3.bin.tmp"));
  EXPECT_FALSE(fsys::exists(next.dir() / "en_3.bin.prev.tmp"));
  EXPECT_TRUE(hasMarkedProgress(progress::gameProgress(next.game()), "en"));
}

TEST(StoreDamage, AStartCounterAtItsLargestStaysThere) {
  TestGame first;
  writeMarkedStore(first);
  // Adding one to the largest int would overflow, which is undefined in C++. The start must keep
  // the value and record it instead.
  progress::gameProgress(first.game()).set("startCounter", std::numeric_limits<int>::max());
  progress::saveSettings(first.game());
  TestGame next;
  copyFiles(first.dir(), next.dir());
  startUp(next.game());
  EXPECT_EQ(progress::gameProgress(next.game()).getInt("startCounter"), std::numeric_limits<int>::max());
  EXPECT_EQ(recoveries(next), (Recoveries{{"config_new.bin", Fault::AtLargest, Used::Largest, "startCounter"}}));
  // The language of the marked store is still there, so the full counter did not reset the
  // settings.
  EXPECT_EQ(progress::gameProgress(next.game()).getText("language"), "ru");
}

TEST(StoreDamage, ADamagedLaterRussianLetterRenewsOnlyLettersNineOnward) {
  for (const auto& d : kDamages) {
    SCOPED_TRACE(d.what);
    TestGame first;
    writeMarkedStore(first);
    progress::gameProgress(first.game()).letter("ru", 12)->status = LetterStatus::InProgress;
    // Letters 9 and 12 have files of their own that stay whole. They carry progress so that the
    // test can see it go when letter 15 is lost.
    progress::gameProgress(first.game()).letter("ru", 9)->status = LetterStatus::InProgress;
    progress::gameProgress(first.game()).letter("ru", 9)->medal[1] = 1;
    progress::saveSettings(first.game());
    TestGame next;
    copyFiles(first.dir(), next.dir());
    for (const std::string name : {"ru_15.bin", "ru_15.bin.prev"})
      writeBytes(next.dir() / name, d.apply(readBytes(next.dir() / name)));
    startUp(next.game());
    const auto& p = progress::gameProgress(next.game());
    // The marks of the Russian alphabet survive although letters 9 to 33 are renewed, so they must
    // lie in letters 1 to 8.
    EXPECT_TRUE(hasMarkedProgress(p, "ru"));
    EXPECT_EQ(p.letter("ru", 12)->status, LetterStatus::Locked);
    // Locked, not JustUnlocked: letter 9 opens only when letters 1 to 8 are all completed, and the
    // marked store has not got that far.
    EXPECT_EQ(p.letter("ru", 9)->status, LetterStatus::Locked) << "read whole, yet renewed with the rest";
    EXPECT_EQ(p.letter("ru", 9)->medalCount(), 0);
    EXPECT_EQ(p.alphabet("ru")->size(), 33u);
    // One record covers the whole renewal. It names the damaged file, the alphabet and the first
    // renewed letter, not each letter that was reset.
    progress::Recovery renewed("ru_15.bin", Fault::Damaged, Used::FreshLetters, "ru");
    renewed.copyFault = Fault::Damaged;
    renewed.firstFreshLetter = 9;
    EXPECT_EQ(recoveries(next), Recoveries{renewed});
  }
}

// A value of the wrong type in a file that is otherwise whole.
TEST(StoreDamage, MistypedValuesReadAsTheirDefaults) {
  TestGame first;
  writeMarkedStore(first);
  auto& store = first.game().service<progress::ProgressStore>();
  // writeMap puts these values straight into the files, past the progress in memory. No save may
  // follow on this game, or it could write the proper values back.
  ASSERT_TRUE(store.writeMap("en_2.bin", {{"medal", 0}, {"status", "3"}}));
  core::FlatMap medals;
  for (int j = 1; j <= 10; ++j) medals[std::to_string(j)] = 1;
  // Three of the ten medals become a number too high, a negative one and a text. Each reads as 0,
  // which leaves 10 - 3 = 7.
  medals["2"] = 7;
  medals["5"] = -1;
  medals["6"] = "1";
  ASSERT_TRUE(store.writeMap("es_medals_1.bin", medals));
  // The type is right here but 9 is no known status, so it reads as Locked like a status of the
  // wrong type.
  ASSERT_TRUE(store.writeMap("pt_3.bin", {{"medal", 0}, {"status", 9}}));

  TestGame next;
  copyFiles(first.dir(), next.dir());
  startUp(next.game());
  const auto& p = progress::gameProgress(next.game());
  EXPECT_EQ(p.letter("en", 2)->status, LetterStatus::Locked);
  EXPECT_EQ(p.letter("en", 2)->medalCount(), 2) << "the medals of the letter stay";
  EXPECT_EQ(p.letter("es", 1)->medalCount(), 7);
  EXPECT_EQ(p.letter("es", 1)->medal.at(2), 0);
  EXPECT_EQ(p.letter("es", 1)->medal.at(5), 0);
  EXPECT_EQ(p.letter("pt", 3)->status, LetterStatus::Locked);
  EXPECT_EQ(p.getInt("startCounter"), 6) << "the settings were not touched";
  EXPECT_TRUE(hasMarkedProgress(p, "ru"));
}

TEST(StoreDamage, MistypedSettingsFollowTheReadingRules) {
  const struct {
    const char* key;
    core::Setting value;
    // True when the language falls back to "en". For the overlong code that is all it says: no
    // fault is recorded in that case.
    bool settingsFresh;
    // True when the value is dropped for its type and recorded as WrongType.
    bool mistyped;
  } cases[] = {
      {"language", 5, true, true},          // a required key that is not text is not set
      {"sound", std::string("on"), true, true},
      {"exit", std::string("2"), true, true},
      {"vibration", 0, false, false},        // a number where a switch belongs still counts as the switch
      {"startCounter", std::string("5"), false, true},
      {"en_last_letter", true, false, true},
      {"language", std::string(100000, 'x'), true, false},  // no code is that long: read as the default
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TestGame first;
    writeMarkedStore(first);
    core::FlatMap config(progress::gameProgress(first.game()).settings.begin(),
                         progress::gameProgress(first.game()).settings.end());
    // Only one key changes in an otherwise whole configuration, so the outcome can be put down to
    // that key.
    config[c.key] = c.value;
    ASSERT_TRUE(first.game().service<progress::ProgressStore>().writeMap("config_new.bin", config));
    TestGame next;
    copyFiles(first.dir(), next.dir());
    startUp(next.game());
    const auto& p = progress::gameProgress(next.game());
    EXPECT_EQ(p.getText("language"), c.settingsFresh ? "en" : "ru");
    // Even when the settings are reset, the alphabets keep their progress, because their own files
    // were not touched.
    for (const std::string& code : testing_support::builtInRecords().codes())
      EXPECT_TRUE(hasMarkedProgress(p, code)) << code;
    Recoveries want;
    if (c.mistyped) want.emplace_back("config_new.bin", Fault::WrongType, Used::NotSet, c.key);
    // A required key of the wrong type leaves two records in this order: the value is not set, and
    // then the key is found missing, which makes the settings fresh. "startCounter" and
    // "en_last_letter" are not required, so they stop at the first.
    if (c.mistyped && c.settingsFresh) want.emplace_back("config_new.bin", Fault::LacksKey, Used::FreshSettings, c.key);
    EXPECT_EQ(recoveries(next), want);
    if (std::string(c.key) == "vibration") {
      EXPECT_FALSE(p.getBool("vibration"));
    } else if (std::string(c.key) == "startCounter") {
      // The text "5" is dropped, so the counter starts from 0 and this start raises it to 1.
      EXPECT_EQ(p.getInt("startCounter"), 1);
    } else if (std::string(c.key) == "en_last_letter") {
      // getInt reads a stored true as 1, so 0 shows that the value was dropped while loading and
      // not just converted on reading.
      EXPECT_EQ(p.getInt("en_last_letter"), 0);
    }
  }
}

TEST(StoreDamage, AStorageThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
  TestGame t;
  // Set before the start, so that even the first writes of a fresh store fail.
  t.storage().setWritable(false);
  startUp(t.game());
  EXPECT_TRUE(isFreshAlphabet(progress::gameProgress(t.game()), "en"));
  EXPECT_EQ(store(t).unwritableFiles(), storeFileNames()) << "each file told once, its copy never tried";
  EXPECT_TRUE(t.storage().list("").empty());
  // Once the storage takes writes again, the next save writes everything, each file with its copy.
  t.storage().setWritable(true);
  progress::saveSettings(t.game());
  // 223 files with a copy each make 446. Failed writes must not count as written, or this save
  // would skip them as unchanged.
  EXPECT_EQ(t.storage().list("").size(), 2 * 223u);
}

TEST(StoreDamage, FilesOnDiskStayWholeWhenTheStorageRefusesLaterWrites) {
  TestGame first;
  writeMarkedStore(first);
  std::map<std::string, std::string> before;
  for (const auto& name : storeFileNames()) before[name] = readBytes(first.dir() / name);

  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full disk" : "read-only");
    TestGame t;
    copyFiles(first.dir(), t.dir());
    startUp(t.game());
    for (const auto& name : storeFileNames()) {
      // The start counter goes up with each start, so the configuration is the one file that may
      // differ already.
      if (name == "config_new.bin") continue;
      EXPECT_EQ(readBytes(t.dir() / name), before[name]) << name;
    }
    auto& p = progress::gameProgress(t.game());
    // A change to medal 5 of each letter gives the save many files to write, so that the limited
    // storage runs out partway.
    for (const std::string& code : testing_support::builtInRecords().codes())
      for (int n = 1; n <= progress::storeAlphabetSize(t.game(), code); ++n) p.letter(code, n)->medal[5] = 1;
    if (full) t.storage().setCapacity(400);  // room for a few files, not for all
    else t.storage().setWritable(false);
    progress::saveSettings(t.game());
    EXPECT_FALSE(store(t).unwritableFiles().empty());
    for (const auto& name : storeFileNames()) {
      // A refused write must leave the old file readable. Whether the old or the new content is
      // there does not matter at this point.
      const auto back = progress::decodeProtectedMap(readBytes(t.dir() / name));
      EXPECT_TRUE(back) << name;
    }
    // Each letter reads as before or as after the change; no alphabet is lost.
    TestGame after;
    copyFiles(t.dir(), after.dir());
    startUp(after.game());
    for (const std::string& code : testing_support::builtInRecords().codes())
      for (int n = 1; n <= progress::storeAlphabetSize(t.game(), code); ++n) {
        auto medal = progress::gameProgress(after.game()).letter(code, n)->medal;
        // Slot 5 may hold the old or the new value, depending on whether its file was written, so
        // it is cleared on both sides. These are copies; the other nine slots must match exactly.
        medal[5] = 0;
        auto want = progress::gameProgress(first.game()).letter(code, n)->medal;
        want[5] = 0;
        EXPECT_EQ(medal, want) << code << n;
        EXPECT_EQ(progress::gameProgress(after.game()).letter(code, n)->status,
                  progress::gameProgress(first.game()).letter(code, n)->status) << code << n;
      }
  }
}

TEST(StoreDamage, ASaveWritesOnlyChangedOrMissingFilesAndLeavesTheSameBytes) {
  TestGame t;
  startUp(t.game());
  const int afterStart = t.storage().writeCount();
  EXPECT_EQ(afterStart, 2 * 223) << "every file and its copy";
  progress::saveSettings(t.game());
  EXPECT_EQ(t.storage().writeCount(), afterStart) << "nothing changed, nothing written";

  progress::gameProgress(t.game()).letter("es", 7)->medal[4] = 1;
  progress::saveSettings(t.game());
  // Only es_medals_7.bin changed, and it costs one write. Its copy is not counted as a write of
  // its own here, unlike for a file that is new or missing.
  EXPECT_EQ(t.storage().writeCount(), afterStart + 1);

  fsys::remove(t.dir() / "pt_12.bin");
  progress::saveSettings(t.game());
  // The content of pt_12.bin did not change, so a save that compared contents alone would skip it.
  // The missing file has to be noticed on disk: 1 write before and 2 now make 3.
  EXPECT_EQ(t.storage().writeCount(), afterStart + 3) << "the file and its copy";
  EXPECT_TRUE(fsys::exists(t.dir() / "pt_12.bin"));

  // Whatever was skipped, the directory holds exactly what rewriting every file gives.
  std::map<std::string, std::string> skipped;
  for (const auto& name : storeFileNames()) skipped[name] = readBytes(t.dir() / name);
  // This drops the store's memory of what it wrote, so the next save has nothing to compare with
  // and writes all 223 files and their copies again.
  t.game().service<progress::ProgressStore>().forgetWritten();
  progress::saveSettings(t.game());
  EXPECT_EQ(t.storage().writeCount(), afterStart + 3 + 2 * 223);
  for (const auto& name : storeFileNames()) EXPECT_EQ(readBytes(t.dir() / name), skipped[name]) << name;
}

TEST(StoreDamage, AStartOnAnUnchangedStoreRewritesOnlyTheConfiguration) {
  TestGame first;
  writeMarkedStore(first);
  TestGame next;
  copyFiles(first.dir(), next.dir());
  startUp(next.game());
  // Loading must not mark files as changed. If reading and encoding again gave other bytes, more
  // than the configuration would be written.
  EXPECT_EQ(next.storage().writeCount(), 1) << "only the start counter changed";
}

TEST(StoreDamage, LetterAndMedalBodiesAreTheGeneralFormOfTheirMaps) {
  TestGame t;
  startUp(t.game());
  auto* l = progress::gameProgress(t.game()).letter("ru", 33);
  l->status = LetterStatus::InProgress;
  l->medal[10] = 1;
  progress::saveSettings(t.game());
  const auto letter = progress::decodeProtectedMap(readBytes(t.dir() / "ru_33.bin"));
  const auto medal = progress::decodeProtectedMap(readBytes(t.dir() / "ru_medals_33.bin"));
  ASSERT_TRUE(letter && medal);
  // Decoding and encoding again must give the same bytes, so whatever builds letter files has to
  // follow the general form to the letter, including sorted keys and no spaces.
  EXPECT_EQ(readBytes(t.dir() / "ru_33.bin"), progress::encodeProtectedMap(*letter));
  EXPECT_EQ(readBytes(t.dir() / "ru_medals_33.bin"), progress::encodeProtectedMap(*medal));
  // InProgress is stored as the number 3. Renumbering the statuses would change the meaning of
  // stores already on disk.
  EXPECT_EQ(*letter, (core::FlatMap{{"medal", 0}, {"status", 3}}));
  // std::get throws if the slot holds another type, so this also checks that medals are stored as
  // integers and not as switches.
  EXPECT_EQ(std::get<int>(medal->at("10")), 1);
}

}  // namespace
