// The recorded voices and the play record travel in the backup: each with its checksum, within the
// size cap, and back after a restore; a backup from before them still restores the progress.
#include <gtest/gtest.h>

#include <fstream>

#include "audio/recorded_voices.h"
#include "content/alphabet.h"
#include "content/pictures.h"
#include "parents/backup/backup_actions.h"
#include "parents/voices/voice_recorder.h"
#include "platform/headless/headless_audio.h"
#include "progress/play_record.h"
#include "progress/protected_map.h"
#include "progress/store_backup.h"
#include "tests/parents/corner_fixture.h"

namespace {

using corner_test::CornerGame;
namespace fs = std::filesystem;

// Takes recordings, progress and the play record through a backup and back, using the game's
// binary, the corner's own actions and the backup functions directly. VoicedGame sets up the known
// state: it remembers the bytes it recorded, and onDisk reads back what storage holds, so
// comparing the two maps reveals lost, changed or extra files. The refusal tests spoil a good
// backup or recording and expect an error with the stored voices left as they were.
std::string bakedBytes(const std::string& name) {
  std::ifstream in(std::string(ABC_CONTENT_DIR) + "/sounds/" + name + ".ogg", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A game with progress, a play record and two recorded voices in two alphabets.
struct VoicedGame : CornerGame {
  // The expected state for onDisk. It is filled by the constructor and not updated when a test
  // deletes or adds a recording.
  std::map<std::string, std::string> recordings;  // storage path to bytes
  VoicedGame() {
    progress().letter("en", 1)->status = progress::LetterStatus::Completed;
    // A backup is made from storage, so the letter changed in memory has to be saved first.
    progress::saveSettings(game());
    for (int i = 0; i < 3; ++i) progress::playRecord(game()).addMinute();
    // One letter sound and one picture word, from different alphabets, so that paths in two voice
    // folders are covered.
    for (const std::string& name : {std::string("en_a"), content::getPictureSound(game(), "ru", 2, 1)}) {
      const std::string bytes = bakedBytes(name);
      EXPECT_TRUE(audio::saveRecordedVoice(game(), name, bytes)) << name;
      // The key is the storage path and not the sound's name: en_a becomes voices/en/en_a.ogg.
      recordings[audio::recordedVoiceFile(audio::recordableCode(game(), name), name)] = bytes;
    }
  }
  // Hands the backup the list of recordings and a test for paths it may accept: one that yields no
  // voice name is turned down. The lambda holds this, so the result must not be used after the
  // game is gone.
  progress::BackupVoices voices() {
    return {audio::recordedVoiceFiles(game()), [this](const std::string& p) { return !audio::recordedVoiceName(game(), p).empty(); }};
  }
  // Reads at most 1 << 20 bytes, one megabyte, per file. The paths come from the listing made just
  // before, so the files are expected to be there.
  std::map<std::string, std::string> onDisk() {
    std::map<std::string, std::string> out;
    for (const auto& path : audio::recordedVoiceFiles(game())) out[path] = *t().storage().read(path, 1 << 20);
    return out;
  }
};

TEST(VoicesBackup, ExportThenImportIntoAnEmptyFolderGivesIdenticalRecordings) {
  VoicedGame g;
  // The binary runs as a process of its own and sees only what is on disk, so pending writes have
  // to be finished before the export.
  g.t().storage().finishWrites();
  const fs::path dir = testing_support::freshDirectory("backup"), file = dir / "family.abcbackup", target = dir / "empty";
  std::string errors;
  ASSERT_EQ(testing_support::runBinary("--export " + file.string() + " --data-dir " + g.t().dir().string(), &errors), 0) << errors;
  ASSERT_EQ(testing_support::runBinary("--import " + file.string() + " --data-dir " + target.string(), &errors), 0) << errors;
  for (const auto& [path, bytes] : g.recordings) {
    std::ifstream in(target / path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << path;
  }
  std::ifstream record(target / progress::kPlayRecordFile, std::ios::binary);
  // The play record is compared byte for byte as well, since it travels beside the voices and not
  // among them.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(record), {}), *g.t().storage().read(progress::kPlayRecordFile));
}

// A restore replaces the set of voices and does not merge into it: en_a has to come back, and
// en_b, recorded after the backup, has to go. Comparing whole maps catches both.
TEST(VoicesBackup, ARestoreMakesTheVoicesExactlyTheBackupsOwn) {
  VoicedGame g;
  progress::BackupResult made;
  const std::string backup = progress::makeBackup(core::languageRecords(g.game()), g.t().storage(), made, g.voices());
  ASSERT_TRUE(made.ok()) << progress::backupErrorText(made);
  // After the backup: one recording deleted, another made, the play record gone.
  audio::deleteRecordedVoice(g.game(), "en_a");
  ASSERT_TRUE(audio::saveRecordedVoice(g.game(), "en_b", bakedBytes("en_b")));
  g.t().storage().remove(progress::kPlayRecordFile);
  const auto restored = progress::restoreBackup(core::languageRecords(g.game()), g.t().storage(), backup, g.voices());
  ASSERT_TRUE(restored.ok()) << progress::backupErrorText(restored);
  EXPECT_EQ(g.onDisk(), g.recordings);
  EXPECT_TRUE(g.t().storage().exists(progress::kPlayRecordFile));
}

TEST(VoicesBackup, TheCornersRestoreBringsARecordedWordBackToTheEar) {
  VoicedGame g;
  g.enterCorner();
  parents::backupProgress(g.game());
  audio::deleteRecordedVoice(g.game(), "en_a");
  // With the recording deleted this plays the baked sound. The same name is played again after the
  // restore, so the choice of file has to be made anew and not kept from this play.
  g.game().sounds().play("en_a");
  parents::restoreNewestBackup(g.game());
  g.game().sounds().play("en_a");
  const auto& played = g.t().parts().audio->played();
  ASSERT_GE(played.size(), 2u);
  // The last two entries are the plays before and after the restore, whatever was heard earlier.
  EXPECT_EQ(played[played.size() - 2].path, std::string(ABC_CONTENT_DIR) + "/sounds/en_a.ogg");
  EXPECT_EQ(played.back().path, (g.t().dir() / "voices/en/en_a.ogg").string());
}

TEST(VoicesBackup, ABackupFromBeforeVoicesRestoresTheProgressAndLeavesTheVoices) {
  VoicedGame g;
  progress::BackupResult made;
  const std::string now = progress::makeBackup(core::languageRecords(g.game()), g.t().storage(), made, g.voices());
  // The same progress as an older game wrote it: format 1, its files alone.
  nlohmann::json body = nlohmann::json::parse(now.substr(now.find('{')));
  // Without this key the backup says nothing about voices, which must be read as leaving them
  // alone and not as an empty set that deletes them.
  body.erase("voices");
  body["files"].erase(progress::kPlayRecordFile);
  const std::string text = body.dump();
  // Eight hex digits and the closing zero. The header's checksum covers the JSON text alone, so it
  // has to be computed after the edits.
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", progress::crc32(text));
  const std::string old = "ABCBACKUP\nformat 1\ncrc " + std::string(crc) + "\n" + text;
  // Moves the saved progress away from the backup's state; otherwise a restore that did nothing
  // would pass.
  g.progress().letter("en", 1)->status = progress::LetterStatus::InProgress;
  progress::saveSettings(g.game());
  const auto restored = progress::restoreBackup(core::languageRecords(g.game()), g.t().storage(), old, g.voices());
  ASSERT_TRUE(restored.ok()) << progress::backupErrorText(restored);
  // The restore writes to storage, so the running game's progress has to be loaded again before it
  // is checked.
  progress::loadStore(g.game());
  EXPECT_EQ(g.progress().letter("en", 1)->status, progress::LetterStatus::Completed);
  EXPECT_EQ(g.onDisk(), g.recordings);
}

struct BadVoice {
  const char* name;
  // Edits the backup's voices object in place, either one entry or the whole value.
  std::function<void(nlohmann::json& voices)> spoil;
};
void PrintTo(const BadVoice& b, std::ostream* os) { *os << b.name; }
class BadVoiceBackup : public testing::TestWithParam<BadVoice> {};

TEST_P(BadVoiceBackup, IsRefusedWholeAndChangesNothing) {
  VoicedGame g;
  progress::BackupResult made;
  const std::string good = progress::makeBackup(core::languageRecords(g.game()), g.t().storage(), made, g.voices());
  nlohmann::json body = nlohmann::json::parse(good.substr(good.find('{')));
  // The spoilt JSON gets a fresh overall checksum below, so the refusal has to come from the check
  // on the voices and not from the header.
  GetParam().spoil(body["voices"]);
  const std::string text = body.dump();
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", progress::crc32(text));
  const std::string spoilt = good.substr(0, good.find("crc ")) + "crc " + crc + "\n" + text;
  // With en_a missing on disk, a restore that wrote some entries before noticing the bad one would
  // show up as a changed map.
  audio::deleteRecordedVoice(g.game(), "en_a");
  const auto before = g.onDisk();
  EXPECT_EQ(progress::restoreBackup(core::languageRecords(g.game()), g.t().storage(), spoilt, g.voices()).error,
            progress::BackupError::Damaged);
  EXPECT_EQ(g.onDisk(), before);
  // The path voices/en/../../x.ogg climbs out of both folders and would land here, at the root of
  // the storage.
  EXPECT_FALSE(g.t().storage().exists("x.ogg"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadVoiceBackup,
    testing::Values(
        BadVoice{"ChecksumWrong", [](nlohmann::json& v) { v["voices/en/en_a.ogg"]["crc"] = "00000000"; }},
        BadVoice{"NotBase64", [](nlohmann::json& v) { v["voices/en/en_a.ogg"]["base64"] = "!!!!"; }},
        BadVoice{"NotAnOggFile",
                 [](nlohmann::json& v) {
                   v["voices/en/en_a.ogg"]["base64"] = "aGVsbG8gd29ybGQ=";  // "hello world"
                   // This checksum belongs to the replaced bytes, so only the look at the content
                   // itself can refuse the entry.
                   v["voices/en/en_a.ogg"]["crc"] = "0d4a1185";
                 }},
        BadVoice{"APathOutsideTheVoices", [](nlohmann::json& v) { v["voices/en/../../x.ogg"] = v["voices/en/en_a.ogg"]; }},
        BadVoice{"ANameNoBakedVoiceHas", [](nlohmann::json& v) { v["voices/en/en_hello_baby.ogg"] = v["voices/en/en_a.ogg"]; }},
        BadVoice{"VoicesNotAnObject", [](nlohmann::json& v) { v = nlohmann::json::array(); }}),
    [](const testing::TestParamInfo<BadVoice>& info) { return std::string(info.param.name); });

// Recordings that would not play though they start as Ogg does: none goes into a backup, and a
// backup that holds one anyway is refused whole.
struct BrokenRecording {
  const char* name;
  // Gets the good recording and returns the broken one, leaving the remembered bytes untouched.
  std::function<std::string(std::string good)> spoil;
};
void PrintTo(const BrokenRecording& b, std::ostream* os) { *os << b.name; }
// Switches the given bits of one byte and keeps the length: 0x02 flipped with 0x02 gives 0x00. A
// position past the end returns the bytes unchanged.
std::string flipped(const std::string& bytes, std::size_t at, int bits) {
  std::string out = bytes;
  if (at < out.size()) out.replace(at, 1, 1, static_cast<char>(out[at] ^ bits));
  return out;
}
class BrokenRecordingBackup : public testing::TestWithParam<BrokenRecording> {};

TEST_P(BrokenRecordingBackup, IsLeftOutOfABackupAndRefusedInOne) {
  VoicedGame g;
  const std::string path = audio::recordedVoiceFile("en", "en_a");
  const std::string broken = GetParam().spoil(g.recordings.at(path));
  // Saving accepts these bytes, so the backup has to do the stricter check itself.
  ASSERT_TRUE(audio::saveRecordedVoice(g.game(), "en_a", broken));
  progress::BackupResult result;
  const std::string made = progress::makeBackup(core::languageRecords(g.game()), g.t().storage(), result, g.voices());
  ASSERT_TRUE(result.ok()) << progress::backupErrorText(result);
  auto contents = progress::readBackup(core::languageRecords(g.game()), made, result, g.voices());
  ASSERT_TRUE(contents) << progress::backupErrorText(result);
  EXPECT_EQ(contents->voices.count(path), 0u) << "left out of the backup";
  // Two recordings minus the broken one. Leaving it out is no error: the result above is still ok.
  EXPECT_EQ(contents->voices.size(), 1u) << "the other recording still goes";

  // Puts the broken bytes in by hand, since makeBackup would have left them out.
  contents->voices[path] = broken;
  // The good recording goes back on disk first, so a restore that let the broken one through would
  // change the map.
  ASSERT_TRUE(audio::saveRecordedVoice(g.game(), "en_a", g.recordings.at(path)));
  const auto before = g.onDisk();
  EXPECT_EQ(progress::restoreBackup(core::languageRecords(g.game()), g.t().storage(), progress::encodeBackup(*contents),
                                    g.voices())
                .error,
            progress::BackupError::Damaged);
  EXPECT_EQ(g.onDisk(), before);
}

// The four cases keep the first four bytes, OggS, so looking at the magic alone would accept them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenRecordingBackup,
    testing::Values(
        BrokenRecording{"OnlyTheOggMagic", [](std::string) { return std::string("OggS but not really a voice"); }},
        BrokenRecording{"CutInItsFirstPage", [](std::string good) { return good.substr(0, 40); }},
        BrokenRecording{"HeaderByteFlipped", [](std::string good) { return flipped(good, 30, 0x10); }},
        BrokenRecording{"NotOpeningAStream", [](std::string good) { return flipped(good, 5, 0x02); }}),
    [](const testing::TestParamInfo<BrokenRecording>& info) { return std::string(info.param.name); });

TEST(VoicesBackup, RecordingsPastTheCapAreRefusedWhole) {
  VoicedGame g;
  // Seventeen recordings of a megabyte each (as a damaged disk might hold) pass the 16 MB cap.
  std::string big = bakedBytes("en_a");
  big.resize(progress::kMostVoiceFileBytes, 'x');
  // This list is taken before the Spanish recordings exist, so their paths are added by hand in
  // the loop.
  progress::BackupVoices voices = g.voices();
  for (int n = 1; n <= 17; ++n) {
    const std::string name = content::getLetterSound(g.game(), "es", n);
    ASSERT_TRUE(audio::saveRecordedVoice(g.game(), name, big.substr(0, audio::kMostVoiceBytes)));
    voices.files.push_back(audio::recordedVoiceFile("es", name));
  }
  progress::BackupResult made;
  // No text at all comes back, not a backup with the recordings that would still have fitted.
  EXPECT_EQ(progress::makeBackup(core::languageRecords(g.game()), g.t().storage(), made, voices), "");
  EXPECT_EQ(made.error, progress::BackupError::TooLarge);
}

}  // namespace
