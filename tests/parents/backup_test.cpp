// Backups of the whole progress: taken, the store deleted, restored to identical files; every kind
// of bad backup refused without a change; the corner's buttons and the command line.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "core/progress_store.h"
#include "core/store_backup.h"
#include "parents/backup_notice.h"
#include "parents/confirm_window.h"
#include "parents/settings_buttons.h"
#include "tests/parents/corner_fixture.h"

namespace {

using namespace corner_test;

// Checks that a backup is all or nothing: a good one brings every store file back byte for byte,
// and a refused one leaves the store as it was. The tests photograph the store with a map from
// file name to bytes, act through the core functions, the corner's buttons or the game's command
// line, and compare a second map with the first. Files that are absent are left out of the map, so
// equal maps mean the same files as well as the same contents. The bad backups start from a good
// one that is spoiled in one respect, with its checksums mended where the fault should lie deeper.
std::map<std::string, std::string> storeFiles(const platform::Storage& storage) {
  std::map<std::string, std::string> files;
  for (const auto& name : core::backupFileNames())
    if (auto bytes = storage.read(name)) files[name] = *bytes;
  return files;
}

// A game with some progress on disk: letters opened and medals earned in two alphabets.
class BackupGame : public CornerGame {
 public:
  // The changes are made in memory and saved last, because a backup is made from the storage;
  // without the save it would hold none of them.
  BackupGame() {
    auto* letter = progress().letter("en", 1);
    letter->status = core::LetterStatus::Completed;
    letter->medal[3] = 1;
    progress().letter("ru", 2)->status = core::LetterStatus::InProgress;
    progress().set("test_close_tap", 2);
    core::saveSettings(game());
  }
  platform::Storage& storage() { return t().storage(); }
};

TEST(Backup, RestoredAfterTheStoreIsDeletedGivesIdenticalFiles) {
  BackupGame m;
  const auto before = storeFiles(m.storage());
  // Guards the comparison at the end: two maps that both lacked a file would still be equal.
  ASSERT_EQ(before.size(), 224u) << "223 store files and the letter lock";
  core::BackupResult made;
  const std::string backup = core::makeBackup(m.storage(), made);
  ASSERT_TRUE(made.ok()) << core::backupErrorText(made);
  // Empties the store, so whatever the last comparison finds can only have come from the backup
  // text.
  for (const auto& [name, bytes] : before) m.storage().remove(name);
  EXPECT_TRUE(storeFiles(m.storage()).empty());
  const auto restored = core::restoreBackup(m.storage(), backup);
  EXPECT_TRUE(restored.ok()) << core::backupErrorText(restored);
  EXPECT_EQ(storeFiles(m.storage()), before);
}

// One absent file is enough to refuse the whole backup. The result is an empty text, and the
// detail gives the file's name, so the error can say which one.
TEST(Backup, AMissingStoreFileIsNamedAndNothingIsMade) {
  BackupGame m;
  m.storage().remove(core::medalFileName("es", 4));
  core::BackupResult made;
  EXPECT_EQ(core::makeBackup(m.storage(), made), "");
  EXPECT_EQ(made.error, core::BackupError::Incomplete);
  EXPECT_EQ(made.detail, "es_medals_4.bin");
}

// A backup whose body is changed and whose checksums are made to fit again, so only the content is wrong.
std::string resealed(const std::string& backup, const std::function<void(nlohmann::json&)>& change) {
  // The header lines hold no brace, so the first one starts the JSON body.
  const auto bodyAt = backup.find('{');
  nlohmann::json body = nlohmann::json::parse(backup.substr(bodyAt));
  change(body);
  // The checksum must be taken over this very text, since dump may lay the JSON out differently
  // from the original.
  const std::string text = body.dump();
  // Eight hex digits and the closing zero. The padding keeps the width fixed: 0x1a2b is written as
  // 00001a2b.
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", core::crc32(text));
  return "ABCBACKUP\nformat 1\ncrc " + std::string(crc) + "\n" + text;
}

// A way to spoil a good backup, and the error that restoring it must give.
struct BadCase {
  const char* name;
  core::BackupError error;
  std::function<std::string(const std::string&)> spoil;
};

// A backup has two layers of checksums, one over the body and one for each file in it. The outer
// one is always made to fit; fixFileCrc decides the inner one. With false the file's own checksum
// must catch the change, with true only a look at the content can.
std::string withFileBytes(const std::string& backup, const std::string& file, const std::string& bytes,
                          bool fixFileCrc) {
  return resealed(backup, [&](nlohmann::json& b) {
    b["files"][file]["bytes"] = bytes;
    if (fixFileCrc) {
      char crc[9];
      std::snprintf(crc, sizeof crc, "%08x", core::crc32(bytes));
      b["files"][file]["crc"] = crc;
    }
  });
}

// The header decides first: text without it is NotABackup, while a backup that is recognised but
// broken is Damaged. The two format cases keep everything from "crc " on, so the number alone
// differs, and a higher one is Newer while zero is Damaged. FarTooLarge adds as many spaces as the
// limit allows bytes, so any text that was not empty ends up over it.
const BadCase kBadCases[] = {
    {"FlippedByte", core::BackupError::Damaged,
     [](const std::string& b) {
       std::string s = b;
       // Turns over a single bit in the middle, far from the header, so the text is still
       // recognised as a backup.
       s[s.size() / 2] ^= 0x20;
       return s;
     }},
    {"CutShort", core::BackupError::Damaged, [](const std::string& b) { return b.substr(0, b.size() - 40); }},
    {"Empty", core::BackupError::NotABackup, [](const std::string&) { return std::string(); }},
    {"Foreign", core::BackupError::NotABackup, [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n...."); }},
    {"AStoreFileAlone", core::BackupError::NotABackup,
     [](const std::string&) { return core::encodeProtectedMap({{"sound", true}}); }},
    {"NewerFormat", core::BackupError::Newer,
     [](const std::string& b) { return "ABCBACKUP\nformat 2\n" + b.substr(b.find("crc ")); }},
    {"FormatZero", core::BackupError::Damaged,
     [](const std::string& b) { return "ABCBACKUP\nformat 0\n" + b.substr(b.find("crc ")); }},
    {"FileChecksumWrong", core::BackupError::Damaged,
     [](const std::string& b) { return withFileBytes(b, "en_1.bin", "ABCMAP1 00000000\n{}", false); }},
    {"FileNotAStoreFile", core::BackupError::Damaged,
     [](const std::string& b) { return withFileBytes(b, "en_1.bin", "hello", true); }},
    {"LockNotASwitch", core::BackupError::Damaged,
     [](const std::string& b) { return withFileBytes(b, "global.lck", "7", true); }},
    {"FileMissing", core::BackupError::Damaged,
     [](const std::string& b) { return resealed(b, [](nlohmann::json& j) { j["files"].erase("pt_medals_23.bin"); }); }},
    {"FileBeyondTheStore", core::BackupError::Damaged,
     [](const std::string& b) {
       return resealed(b, [](nlohmann::json& j) {
         // One file is taken out and one put in, so the number of files stays right and a count
         // alone would not notice. The added entry has valid bytes and a fitting checksum; its
         // name is what leads out of the store's folder.
         j["files"].erase("config_new.bin");
         j["files"]["../outside.bin"] = j["files"]["en.bin"];
       });
     }},
    {"DeepNesting", core::BackupError::Damaged,
     [](const std::string& b) {
       return resealed(b, [](nlohmann::json& j) {
         nlohmann::json deep = 1;
         // Each turn wraps the value in one more array, to a depth of 50. json::array is spelled
         // out because plain braces around a single json value can be taken as a copy.
         for (int i = 0; i < 50; ++i) deep = nlohmann::json::array({deep});
         // The store's files stay untouched under "files", so only the extra key can be the cause
         // of the refusal.
         j["extra"] = deep;
       });
     }},
    {"FarTooLarge", core::BackupError::TooLarge,
     [](const std::string& b) { return b + std::string(core::kMostBackupBytes, ' '); }},
};

class BadBackup : public testing::TestWithParam<BadCase> {};

// The store is compared after the refusal with its state just before the attempt, not with the
// backup. Letter 1 of "es" was completed in between, so even a restore that wrote a few files and
// then stopped would show.
TEST_P(BadBackup, IsRefusedAndChangesNothing) {
  const BadCase& c = GetParam();
  BackupGame m;
  core::BackupResult made;
  const std::string good = core::makeBackup(m.storage(), made);
  ASSERT_TRUE(made.ok());
  // The store moves on after the backup, so a restore would be seen.
  m.progress().letter("es", 1)->status = core::LetterStatus::Completed;
  core::saveSettings(m.game());
  const auto before = storeFiles(m.storage());
  const auto result = core::restoreBackup(m.storage(), c.spoil(good));
  EXPECT_EQ(result.error, c.error) << core::backupErrorText(result);
  EXPECT_EQ(storeFiles(m.storage()), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadBackup, testing::ValuesIn(kBadCases),
                         [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// The backup itself is good here; it is the disk that refuses. The old progress must survive a
// restore that fails while writing.
TEST(Backup, ARefusedWriteLeavesTheOldProgress) {
  BackupGame m;
  core::BackupResult made;
  const std::string backup = core::makeBackup(m.storage(), made);
  m.progress().letter("es", 1)->status = core::LetterStatus::Completed;
  core::saveSettings(m.game());
  const auto before = storeFiles(m.storage());
  m.t().storage().setCapacity(0);  // a full disk: every write fails
  EXPECT_EQ(core::restoreBackup(m.storage(), backup).error, core::BackupError::WriteFailed);
  // Lifts the limit again, -1 standing for none.
  m.t().storage().setCapacity(-1);
  EXPECT_EQ(storeFiles(m.storage()), before);
}

// Follows a parent through the corner: restore with nothing saved, two backups, clear, restore.
// Each press acts on the real buttons, and the notice on screen is checked along with the files.
TEST(BackupButtons, SaveThenRestoreInTheCornerBringsTheProgressBack) {
  BackupGame m;
  m.enterCorner();
  m.press<parents::configRestoreButton>();
  EXPECT_FALSE(m.first<parents::configRestoreWindow>()) << "nothing to restore yet";
  ASSERT_TRUE(m.first<parents::backupNotice>());
  EXPECT_EQ(m.first<parents::backupNotice>()->notice, parents::Notice::NoBackup);

  m.press<parents::configBackupButton>();
  // Backups are numbered, and the second press makes 0002 beside the first, which leaves restore a
  // newest one to choose.
  EXPECT_TRUE(m.storage().exists("backups/progress-0001.abcbackup"));
  EXPECT_EQ(m.first<parents::backupNotice>()->notice, parents::Notice::Saved);
  m.press<parents::configBackupButton>();
  EXPECT_TRUE(m.storage().exists("backups/progress-0002.abcbackup"));
  const auto saved = storeFiles(m.storage());

  // Clear everything, then restore the newest backup.
  m.press<parents::configClearProgressButton>();
  m.tapEntity(*m.first<parents::configClearProgressYes>());
  m.step(kSquash);
  // Proves that the clearing worked; otherwise the restore would have nothing to bring back and
  // the checks below would pass by themselves.
  ASSERT_EQ(m.progress().letter("en", 1)->status, core::LetterStatus::JustUnlocked);
  m.press<parents::configRestoreButton>();
  ASSERT_TRUE(m.first<parents::configRestoreWindow>());
  // The restore window uses the same yes button type as the clear window, so it has to be the only
  // one up at this point.
  m.tapEntity(*m.first<parents::configClearProgressYes>());
  m.step(kSquash);
  EXPECT_FALSE(m.first<parents::configRestoreWindow>());
  EXPECT_EQ(m.first<parents::backupNotice>()->notice, parents::Notice::Restored);
  EXPECT_EQ(storeFiles(m.storage()), saved);
  EXPECT_EQ(m.progress().letter("en", 1)->status, core::LetterStatus::Completed) << "read back into this run";
  EXPECT_EQ(m.progress().letter("en", 1)->medal[3], 1);
  EXPECT_EQ(m.progress().getInt("test_close_tap"), 2);
  // The next save keeps what was restored (loading only adds the keys every load adds).
  core::saveSettings(m.game());
  auto after = storeFiles(m.storage());
  // Only the letter and medal files are compared, since the keys added on loading may change other
  // files.
  for (const char* file : {"en_1.bin", "en_medals_1.bin", "ru_2.bin"}) EXPECT_EQ(after[file], saved.at(file)) << file;
}

// The file is there, so the confirm window still opens; the damage shows only once the parent says
// yes, as a notice, with the store unchanged.
TEST(BackupButtons, ADamagedNewestBackupIsRefusedOnScreen) {
  BackupGame m;
  m.enterCorner();
  m.press<parents::configBackupButton>();
  auto bytes = *m.storage().read("backups/progress-0001.abcbackup");
  // Changes one bit ten bytes from the end, which lies in the body and not in the header.
  bytes[bytes.size() - 10] ^= 1;
  m.storage().write("backups/progress-0001.abcbackup", bytes);
  const auto before = storeFiles(m.storage());
  m.press<parents::configRestoreButton>();
  m.tapEntity(*m.first<parents::configClearProgressYes>());
  m.step(kSquash);
  EXPECT_EQ(m.first<parents::backupNotice>()->notice, parents::Notice::Damaged);
  EXPECT_EQ(storeFiles(m.storage()), before);
}

// Runs the game's binary as its own process, so the options and exit codes are tested too: 0 for
// done, 1 for a file that is refused or cannot be found, 2 for options that do not go together.
TEST(BackupCommandLine, ExportThenImportIntoAnEmptyFolderGivesIdenticalFiles) {
  BackupGame m;
  const auto dir = testing_support::freshDirectory("copy");
  const auto file = (dir / "progress.abcbackup").string();
  std::string errors;
  ASSERT_EQ(testing_support::runBinary("--export " + file + " --data-dir " + m.t().dir().string(), &errors), 0)
      << errors;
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
  EXPECT_EQ(testing_support::runBinary("--export a --import b", &errors), 2);
}

}  // namespace
