// Backups of the whole progress: taken, the store deleted, restored to identical files; every kind
// of bad backup refused without a change; the corner's buttons and the command line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "parents/confirm_window.h"
#include "parents/settings/backup_notice.h"
#include "parents/settings/settings_buttons.h"
#include "progress/progress_store.h"
#include "progress/store_backup.h"
#include "tests/parents/corner_fixture.h"
#include "tests/progress/store_support.h"

namespace {

using namespace corner_test;

// Checks that a backup brings the progress store back byte for byte, and that a refused one alters
// nothing. The tests share one pattern: BackupGame puts progress on disk, storeFiles or
// storeCopies takes the store's contents as a map, something is done, and a second map is compared
// with the first. A file that cannot be read is left out of its map, so a lost file shows as a
// difference too. The functions are tried directly first, with a table of spoiled backups, then
// through the corner's buttons, and last through the binary with --export and --import.
std::map<std::string, std::string> storeFiles(const platform::Storage& storage) {
  std::map<std::string, std::string> files;
  for (const auto& name : progress::backupFileNames(testing_support::builtInRecords()))
    if (auto bytes = storage.read(name)) files[name] = *bytes;
  return files;
}

// Every store file's copy beside it, by the file's name.
std::map<std::string, std::string> storeCopies(const platform::Storage& storage) {
  // Filed under the plain name, without the suffix, so this map can be compared directly with one
  // from storeFiles.
  std::map<std::string, std::string> copies;
  for (const auto& name : progress::backupFileNames(testing_support::builtInRecords()))
    if (auto bytes = storage.read(name + progress::kCopySuffix)) copies[name] = *bytes;
  return copies;
}

// A game with some progress on disk: letters opened and medals earned in two alphabets.
class BackupGame : public CornerGame {
 public:
  // The state that tests look for after a restore: en 1 Completed with medal 3, and test_close_tap
  // at 2. The save at the end is needed because makeBackup is given the storage, not the progress
  // in memory.
  BackupGame() {
    auto* letter = progress().letter("en", 1);
    letter->status = progress::LetterStatus::Completed;
    letter->medal[3] = 1;
    progress().letter("ru", 2)->status = progress::LetterStatus::InProgress;
    progress().set("test_close_tap", 2);
    progress::saveSettings(game());
  }
  platform::Storage& storage() { return t().storage(); }
};

TEST(Backup, RestoredAfterTheStoreIsDeletedGivesIdenticalFiles) {
  BackupGame m;
  const auto before = storeFiles(m.storage());
  ASSERT_EQ(before.size(), 224u) << "223 store files and the letter lock";
  progress::BackupResult made;
  const std::string backup = progress::makeBackup(core::languageRecords(m.game()), m.storage(), made);
  ASSERT_TRUE(made.ok()) << progress::backupErrorText(made);
  // Removes the store files but not their copies. The check that follows shows none is left, so
  // the equal maps at the end are the work of restoreBackup.
  for (const auto& [name, bytes] : before) m.storage().remove(name);
  EXPECT_TRUE(storeFiles(m.storage()).empty());
  const auto restored = progress::restoreBackup(core::languageRecords(m.game()), m.storage(), backup);
  EXPECT_TRUE(restored.ok()) << progress::backupErrorText(restored);
  EXPECT_EQ(storeFiles(m.storage()), before);
}

TEST(Backup, AMissingStoreFileIsNamedAndNothingIsMade) {
  BackupGame m;
  m.storage().remove(progress::medalFileName("es", 4));
  progress::BackupResult made;
  // A failure is told in two ways: the returned text is empty, and the result carries the error
  // with the name of the missing file in its detail.
  EXPECT_EQ(progress::makeBackup(core::languageRecords(m.game()), m.storage(), made), "");
  EXPECT_EQ(made.error, progress::BackupError::Incomplete);
  EXPECT_EQ(made.detail, "es_medals_4.bin");
}

// A backup whose body is changed and whose checksums are made to fit again, so only the content is wrong.
std::string resealed(const std::string& backup, const std::function<void(nlohmann::json&)>& change) {
  // The header lines (tag, format, crc) hold no brace, so the first one is where the JSON body
  // starts.
  const auto bodyAt = backup.find('{');
  nlohmann::json body = nlohmann::json::parse(backup.substr(bodyAt));
  change(body);
  // The checksum has to be taken from this very text, after the change: dumping parsed JSON need
  // not give back the spacing it was read with.
  const std::string text = body.dump();
  // Room for eight hex digits and the closing zero. The format pads small values, so 0x1a2b is
  // written as 00001a2b.
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", progress::crc32(text));
  const std::string head = backup.substr(0, backup.find("crc "));  // the tag and the format as they were
  return head + "crc " + std::string(crc) + "\n" + text;
}

// One way to spoil a backup: spoil gets a good backup's text and returns the bad one, and error is
// what restoreBackup must answer to it.
struct BadCase {
  const char* name;
  progress::BackupError error;
  std::function<std::string(const std::string&)> spoil;
};
// GoogleTest finds this by the argument's namespace and prints the case's name; otherwise it would
// print the raw bytes of the struct, pointers included.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Swaps the content of one file inside the backup. The body's checksum fits in either case;
// fixFileCrc decides whether the file's own checksum fits too. With false the mismatch is the
// thing to catch, with true only the content itself is wrong.
std::string withFileBytes(const std::string& backup, const std::string& file, const std::string& bytes,
                          bool fixFileCrc) {
  return resealed(backup, [&](nlohmann::json& b) {
    b["files"][file]["bytes"] = bytes;
    if (fixFileCrc) {
      char crc[9];
      std::snprintf(crc, sizeof crc, "%08x", progress::crc32(bytes));
      b["files"][file]["crc"] = crc;
    }
  });
}

// The cases work at different depths. Some break the header or the body's checksum; those made
// with resealed or withFileBytes carry a body checksum that fits, so they must be caught by what
// is inside. A new case needs a name of its own made of letters and digits, because it becomes
// part of the test's name.
const BadCase kBadCases[] = {
    {"FlippedByte", progress::BackupError::Damaged,
     [](const std::string& b) {
       // The header is a few short lines and the body lists every store file, so the middle byte
       // lies in the body. One bit changes there and the length stays the same, which leaves the
       // checksum to notice it.
       std::string s = b;
       s[s.size() / 2] ^= 0x20;
       return s;
     }},
    {"CutShort", progress::BackupError::Damaged, [](const std::string& b) { return b.substr(0, b.size() - 40); }},
    {"Empty", progress::BackupError::NotABackup, [](const std::string&) { return std::string(); }},
    {"Foreign", progress::BackupError::NotABackup, [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n...."); }},
    {"AStoreFileAlone", progress::BackupError::NotABackup,
     [](const std::string&) { return progress::encodeProtectedMap({{"sound", true}}); }},
    {"NewerFormat", progress::BackupError::Newer,
     [](const std::string& b) {
       // The checksum covers the body alone, so a new format line does not upset it. Everything
       // from "crc " on is still good, and the number one above kBackupFormat is the only reason
       // to refuse.
       return "ABCBACKUP\nformat " + std::to_string(progress::kBackupFormat + 1) + "\n" + b.substr(b.find("crc "));
     }},
    {"FormatZero", progress::BackupError::Damaged,
     [](const std::string& b) { return "ABCBACKUP\nformat 0\n" + b.substr(b.find("crc ")); }},
    {"FileChecksumWrong", progress::BackupError::Damaged,
     [](const std::string& b) { return withFileBytes(b, "en_1.bin", "ABCMAP1 00000000\n{}", false); }},
    {"FileNotAStoreFile", progress::BackupError::Damaged,
     [](const std::string& b) { return withFileBytes(b, "en_1.bin", "hello", true); }},
    {"LockNotASwitch", progress::BackupError::Damaged,
     [](const std::string& b) { return withFileBytes(b, "global.lck", "7", true); }},
    {"FileMissing", progress::BackupError::Damaged,
     [](const std::string& b) { return resealed(b, [](nlohmann::json& j) { j["files"].erase("pt_medals_23.bin"); }); }},
    {"FileBeyondTheStore", progress::BackupError::Damaged,
     [](const std::string& b) {
       // One name goes and another comes, so the number of files is unchanged and counting them
       // would not reveal it. The new name climbs out of the store's folder, and a restore that
       // believed it would write there.
       return resealed(b, [](nlohmann::json& j) {
         j["files"].erase("config_new.bin");
         j["files"]["../outside.bin"] = j["files"]["en.bin"];
       });
     }},
    {"DeepNesting", progress::BackupError::Damaged,
     [](const std::string& b) {
       // Each round wraps the value in a one-element array, so the 1 ends up 50 arrays deep. It
       // sits under a key of its own, and the files beside it stay as they were.
       return resealed(b, [](nlohmann::json& j) {
         nlohmann::json deep = 1;
         for (int i = 0; i < 50; ++i) deep = nlohmann::json::array({deep});
         j["extra"] = deep;
       });
     }},
    {"FarTooLarge", progress::BackupError::TooLarge,
     [](const std::string& b) { return b + std::string(progress::kMostBackupBytes, ' '); }},
};

class BadBackup : public testing::TestWithParam<BadCase> {};

// Runs once for each entry of kBadCases, each time with a new game and a new good backup to spoil,
// so no case sees the store another one left behind.
TEST_P(BadBackup, IsRefusedAndChangesNothing) {
  const BadCase& c = GetParam();
  BackupGame m;
  progress::BackupResult made;
  const std::string good = progress::makeBackup(core::languageRecords(m.game()), m.storage(), made);
  ASSERT_TRUE(made.ok());
  // The store moves on after the backup, so a restore would be seen.
  m.progress().letter("es", 1)->status = progress::LetterStatus::Completed;
  // Puts the change on disk. Without this save the store would still equal the backup, and a
  // restore that wrongly went ahead would leave no trace in the comparison.
  progress::saveSettings(m.game());
  const auto before = storeFiles(m.storage());
  const auto result = progress::restoreBackup(core::languageRecords(m.game()), m.storage(), c.spoil(good));
  EXPECT_EQ(result.error, c.error) << progress::backupErrorText(result);
  EXPECT_EQ(storeFiles(m.storage()), before);
}

// The last argument turns the case's name into the end of the test's name, as in
// Kinds/BadBackup.IsRefusedAndChangesNothing/FlippedByte, so a failure or a filter can point at
// one case.
INSTANTIATE_TEST_SUITE_P(Kinds, BadBackup, testing::ValuesIn(kBadCases),
                         [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(Backup, ARefusedWriteLeavesTheOldProgress) {
  BackupGame m;
  progress::BackupResult made;
  const std::string backup = progress::makeBackup(core::languageRecords(m.game()), m.storage(), made);
  m.progress().letter("es", 1)->status = progress::LetterStatus::Completed;
  progress::saveSettings(m.game());
  const auto before = storeFiles(m.storage());
  // The copies are watched as well as the files: a restore that gave up half way could leave every
  // file intact and still have replaced or lost a copy.
  const auto copiesBefore = storeCopies(m.storage());
  m.t().storage().setCapacity(0);  // a full disk: every write fails
  EXPECT_EQ(progress::restoreBackup(core::languageRecords(m.game()), m.storage(), backup).error,
            progress::BackupError::WriteFailed);
  m.t().storage().setCapacity(-1);
  EXPECT_EQ(storeFiles(m.storage()), before);
  EXPECT_EQ(storeCopies(m.storage()), copiesBefore);
}

// The copies are the backup's too: one damaged file after a restore must not bring back the
// progress from before it.
TEST(Backup, ARestoreMakesEveryCopyTheBackups) {
  BackupGame m;
  progress::BackupResult made;
  const std::string backup = progress::makeBackup(core::languageRecords(m.game()), m.storage(), made);
  const auto backedUp = storeFiles(m.storage());
  for (int change = 0; change < 2; ++change) {  // twice, so every copy holds later progress
    m.progress().letter("es", 1)->status = progress::LetterStatus::Completed;
    // Medal 5 gets 0 on the first pass and 1 on the second, so the two saves do not write the same
    // progress.
    m.progress().letter("en", 1)->medal[5] = change;
    progress::saveSettings(m.game());
  }
  ASSERT_TRUE(progress::restoreBackup(core::languageRecords(m.game()), m.storage(), backup).ok());
  auto wanted = backedUp;
  wanted.erase(core::kLetterLockFile);  // a plain switch, without a copy
  EXPECT_EQ(storeCopies(m.storage()), wanted);
  // Only the main file is spoiled, so its copy is what a later start has to fall back on.
  m.storage().write("es_1.bin", "damaged");
  // A second game reads a copy of the folder from the start, so the check sees what loading makes
  // of the disk and not what the first game still has in memory.
  testing_support::TestGame next;
  store_test::copyFiles(m.t().dir(), next.dir());
  store_test::startUp(next.game());
  // es 1 was untouched when the backup was taken and Completed in both later saves. Finding
  // Completed here would mean that a copy from before the restore was still in use.
  EXPECT_EQ(progress::gameProgress(next.game()).letter("es", 1)->status, progress::LetterStatus::JustUnlocked);
}

TEST(BackupButtons, SaveThenRestoreInTheCornerBringsTheProgressBack) {
  BackupGame m;
  m.enterCorner();
  // With no backup on disk the button asks neither the gate nor for confirmation, and only the
  // notice appears. Plain press is therefore right here, while the later restore goes through
  // pressBehindGate.
  m.press<parents::configRestoreButton>();
  EXPECT_FALSE(m.first<parents::configRestoreWindow>()) << "nothing to restore yet";
  ASSERT_TRUE(m.first<parents::backupNotice>());
  EXPECT_EQ(m.first<parents::backupNotice>()->notice, parents::Notice::NoBackup);

  m.press<parents::configBackupButton>();
  EXPECT_TRUE(m.storage().exists("backups/progress-0001.abcbackup"));
  EXPECT_EQ(m.first<parents::backupNotice>()->notice, parents::Notice::Saved);
  // A second backup takes the next number and leaves the first file in place.
  m.press<parents::configBackupButton>();
  EXPECT_TRUE(m.storage().exists("backups/progress-0002.abcbackup"));
  // Nothing was played between the two backups, so this is the content the newest one must bring
  // back.
  const auto saved = storeFiles(m.storage());

  // Clear everything, then restore the newest backup.
  m.pressBehindGate<parents::configClearProgressButton>();
  // The windows for clearing and for restoring share this Yes button type, so the same tap
  // confirms either one.
  m.tapEntity(*m.first<parents::configClearProgressYes>());
  m.step(kSquash);
  // Proves that the clearing worked: en 1 went from Completed to JustUnlocked. Otherwise the
  // checks after the restore would pass without any restore.
  ASSERT_EQ(m.progress().letter("en", 1)->status, progress::LetterStatus::JustUnlocked);
  m.pressBehindGate<parents::configRestoreButton>();
  ASSERT_TRUE(m.first<parents::configRestoreWindow>());
  m.tapEntity(*m.first<parents::configClearProgressYes>());
  m.step(kSquash);
  EXPECT_FALSE(m.first<parents::configRestoreWindow>());
  EXPECT_EQ(m.first<parents::backupNotice>()->notice, parents::Notice::Restored);
  EXPECT_EQ(storeFiles(m.storage()), saved);
  EXPECT_EQ(m.progress().letter("en", 1)->status, progress::LetterStatus::Completed) << "read back into this run";
  EXPECT_EQ(m.progress().letter("en", 1)->medal[3], 1);
  EXPECT_EQ(m.progress().getInt("test_close_tap"), 2);
  // The next save keeps what was restored (loading only adds the keys every load adds).
  progress::saveSettings(m.game());
  auto after = storeFiles(m.storage());
  // Three files stand for the rest, since the keys added on loading may change others. A file the
  // save had dropped reads as an empty string through after[file] and fails the comparison.
  for (const char* file : {"en_1.bin", "en_medals_1.bin", "ru_2.bin"}) EXPECT_EQ(after[file], saved.at(file)) << file;
}

TEST(BackupButtons, ADamagedNewestBackupIsRefusedOnScreen) {
  BackupGame m;
  m.enterCorner();
  m.press<parents::configBackupButton>();
  auto bytes = *m.storage().read("backups/progress-0001.abcbackup");
  // Flips one bit close to the end, in the body, and keeps the length.
  bytes[bytes.size() - 10] ^= 1;
  m.storage().write("backups/progress-0001.abcbackup", bytes);
  const auto before = storeFiles(m.storage());
  // A damaged file still counts as something to restore, so the gate and the question come as
  // usual. The damage is reported only after Yes, and with a single backup there is no older one
  // to turn to.
  m.pressBehindGate<parents::configRestoreButton>();
  m.tapEntity(*m.first<parents::configClearProgressYes>());
  m.step(kSquash);
  EXPECT_EQ(m.first<parents::backupNotice>()->notice, parents::Notice::Damaged);
  EXPECT_EQ(storeFiles(m.storage()), before);
}

// A damaged newest backup does not hide the good one before it; the notice says an older one was used.
TEST(BackupButtons, ADamagedNewestBackupRestoresTheOlderGoodOne) {
  BackupGame m;
  m.enterCorner();
  m.press<parents::configBackupButton>();
  const auto good = storeFiles(m.storage());
  // Tells the progress of the two backups apart: pt 3 is still Locked at the first and InProgress
  // from here on.
  m.progress().letter("pt", 3)->status = progress::LetterStatus::InProgress;
  m.press<parents::configBackupButton>();
  auto newest = *m.storage().read("backups/progress-0002.abcbackup");
  newest[newest.size() / 2] ^= 1;
  m.storage().write("backups/progress-0002.abcbackup", newest);

  m.pressBehindGate<parents::configClearProgressButton>();
  m.tapEntity(*m.first<parents::configClearProgressYes>());
  m.step(kSquash);
  m.pressBehindGate<parents::configRestoreButton>();
  m.tapEntity(*m.first<parents::configClearProgressYes>());
  m.step(kSquash);
  auto* notice = m.first<parents::backupNotice>();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->notice, parents::Notice::RestoredOlder);
  EXPECT_NE(notice->text().find("progress-0001.abcbackup"), std::string::npos) << notice->text();
  EXPECT_EQ(storeFiles(m.storage()), good);
  // The two letters together settle what was loaded: en 1 Completed rules out the cleared
  // progress, and pt 3 Locked rules out the progress from after the first backup.
  EXPECT_EQ(m.progress().letter("en", 1)->status, progress::LetterStatus::Completed);
  EXPECT_EQ(m.progress().letter("pt", 3)->status, progress::LetterStatus::Locked) << "the older backup's progress";
}

// The binary run with a fresh HOME, XDG_DATA_HOME set or not, and the environment put back after.
class FreshHome {
 public:
  // Only works out paths and sets variables; it creates no folder, so the game's folder does not
  // exist until something writes there.
  FreshHome(const std::filesystem::path& dir, bool withXdg) : home_(dir / "home"), xdg_(dir / "xdg") {
    // Values are copied into strings at once, because setenv may make the pointer from getenv
    // invalid. A variable that was not set gets no entry, which the destructor reads as "unset it
    // again" and not as an empty value.
    for (const char* name : {"HOME", "XDG_DATA_HOME"})
      if (const char* v = std::getenv(name)) saved_[name] = v;
    ::setenv("HOME", home_.c_str(), 1);
    // The other branch has to unset the variable: a value from the machine running the tests would
    // otherwise send the binary to a real folder.
    if (withXdg) ::setenv("XDG_DATA_HOME", xdg_.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    // The choice is made before the name is added: dir/xdg/abecedary with the variable set,
    // dir/home/.local/share/abecedary without it.
    gameFolder_ = (withXdg ? xdg_ : home_ / ".local/share") / "abecedary";
  }
  // Also runs when a failed ASSERT leaves the test early, so later tests do not inherit the
  // temporary home.
  ~FreshHome() {
    for (const char* name : {"HOME", "XDG_DATA_HOME"})
      if (saved_.count(name)) ::setenv(name, saved_[name].c_str(), 1);
      else ::unsetenv(name);
  }
  // Where the windowed game keeps its progress in this home.
  const std::filesystem::path& gameFolder() const { return gameFolder_; }
  const std::filesystem::path& home() const { return home_; }

 private:
  std::filesystem::path home_, xdg_, gameFolder_;
  std::map<std::string, std::string> saved_;
};

// With no --data-dir, export and import use the folder the game reads, never an older one.
TEST(BackupCommandLine, WithoutADataDirTheGamesOwnFolderIsUsed) {
  BackupGame m;
  for (const bool withXdg : {true, false}) {
    SCOPED_TRACE(withXdg ? "XDG_DATA_HOME set" : "XDG_DATA_HOME unset");
    const auto dir = testing_support::freshDirectory("home");
    const auto file = (dir / "progress.abcbackup").string();
    std::string errors;
    ASSERT_EQ(testing_support::runBinary("--export " + file + " --data-dir " + m.t().dir().string(), &errors), 0) << errors;
    // Set only now, after the first export, which names its folder itself. From here to the end of
    // the round, runs without --data-dir depend on these variables.
    FreshHome home(dir, withXdg);
    // The new home holds no progress yet, so the export has to fail. If it succeeded, the binary
    // would be reading some other folder.
    EXPECT_EQ(testing_support::runBinary("--export " + (dir / "none.abcbackup").string(), &errors), 1);
    EXPECT_NE(errors.find("no progress"), std::string::npos) << errors;
    ASSERT_EQ(testing_support::runBinary("--import " + file, &errors), 0) << errors;
    // Opens the expected folder directly, without asking the binary where it wrote.
    platform::FileStorage restored(home.gameFolder());
    EXPECT_EQ(storeFiles(restored), storeFiles(m.storage()));
    EXPECT_FALSE(std::filesystem::exists(home.home() / ".local/share/Abecedary")) << "the older folder is left alone";
    // The way back: an export without a folder must find what was just imported. Its backup then
    // goes to a named folder, and the comparison with the first store covers both trips.
    const auto again = (dir / "again.abcbackup").string();
    ASSERT_EQ(testing_support::runBinary("--export " + again, &errors), 0) << errors;
    const auto target = dir / "elsewhere";
    ASSERT_EQ(testing_support::runBinary("--import " + again + " --data-dir " + target.string(), &errors), 0) << errors;
    platform::FileStorage elsewhere(target);
    EXPECT_EQ(storeFiles(elsewhere), storeFiles(m.storage()));
  }
}

// A backup that was not written says so, and what stood there stays: an empty folder, a full
// one, a pipe (never replaced by a file), a folder that cannot be written in.
TEST(BackupCommandLine, AnExportThatCannotBeWrittenExitsOne) {
  BackupGame m;
  const auto dir = testing_support::freshDirectory("unwritable");
  std::filesystem::create_directory(dir / "empty");
  // Differs from the empty folder in that a plain remove can delete an empty folder but not one
  // with a file in it, so replacing the target would go wrong in different ways.
  std::filesystem::create_directories(dir / "full");
  std::ofstream(dir / "full" / "x") << "x";
  // Opening a pipe for writing normally waits for a reader, and there is none here, so an export
  // that simply opened it would hang.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  for (const char* target : {"empty", "full", "pipe"}) {
    SCOPED_TRACE(target);
    // Taken before the run, so the last check can tell whether the folder or pipe was swapped for
    // a regular file.
    const auto type = std::filesystem::status(dir / target).type();
    std::string errors;
    EXPECT_EQ(testing_support::runBinary("--export " + (dir / target).string() + " --data-dir " + m.t().dir().string(),
                                         &errors),
              1);
    EXPECT_NE(errors.find("cannot write the backup"), std::string::npos) << errors;
    EXPECT_EQ(std::filesystem::status(dir / target).type(), type);
  }
}

// An import writes each file's copy from the backup as well.
TEST(BackupCommandLine, AfterAnImportEveryCopyMatchesTheBackup) {
  BackupGame m;
  const auto dir = testing_support::freshDirectory("copies");
  const auto file = (dir / "progress.abcbackup").string();
  std::string errors;
  ASSERT_EQ(testing_support::runBinary("--export " + file + " --data-dir " + m.t().dir().string(), &errors), 0) << errors;
  const auto backedUp = storeFiles(m.storage());
  m.progress().letter("es", 2)->status = progress::LetterStatus::Completed;
  // Saved twice so that the copies, and not only the files, have moved past the backup before the
  // import.
  progress::saveSettings(m.game());
  progress::saveSettings(m.game());
  ASSERT_EQ(testing_support::runBinary("--import " + file + " --data-dir " + m.t().dir().string(), &errors), 0) << errors;
  // The binary is a process of its own and has written to the folder of the game still alive here,
  // so the folder is opened afresh to read the result.
  platform::FileStorage after(m.t().dir());
  auto wanted = backedUp;
  wanted.erase(core::kLetterLockFile);
  EXPECT_EQ(storeFiles(after), backedUp);
  EXPECT_EQ(storeCopies(after), wanted);
}

TEST(BackupCommandLine, ExportThenImportIntoAnEmptyFolderGivesIdenticalFiles) {
  BackupGame m;
  const auto dir = testing_support::freshDirectory("copy");
  const auto file = (dir / "progress.abcbackup").string();
  std::string errors;
  ASSERT_EQ(testing_support::runBinary("--export " + file + " --data-dir " + m.t().dir().string(), &errors), 0)
      << errors;
  // Not created beforehand: the import has to make the folder itself.
  const auto target = dir / "data";
  ASSERT_EQ(testing_support::runBinary("--import " + file + " --data-dir " + target.string(), &errors), 0) << errors;
  platform::FileStorage copy(target);
  EXPECT_EQ(storeFiles(copy), storeFiles(m.storage()));

  // A damaged file is refused with a message, and the folder keeps what it had.
  std::ofstream(file, std::ios::app) << "x";
  EXPECT_EQ(testing_support::runBinary("--import " + file + " --data-dir " + target.string(), &errors), 1);
  EXPECT_NE(errors.find("damaged; nothing was changed"), std::string::npos) << errors;
  EXPECT_EQ(storeFiles(copy), storeFiles(m.storage()));
  EXPECT_EQ(testing_support::runBinary("--import " + (dir / "missing").string() + " --data-dir " + target.string(), &errors), 1);
  // Exit code 2 is for a command line that makes no sense, here both directions at once; 1 is for
  // a request that was understood but failed.
  EXPECT_EQ(testing_support::runBinary("--export a --import b", &errors), 2);
}

}  // namespace
