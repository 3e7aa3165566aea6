// A backup of the whole progress as one file: every store file (and the letter lock), the play
// record and the recorded voices, each with its CRC-32, under a tag, a format number and a checksum
// of the whole. Reading a backup checks all of it before anything is written, so a damaged, foreign
// or newer backup changes nothing.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language_records.h"
#include "platform/storage.h"

namespace progress {

inline constexpr std::string_view kBackupTag = "ABCBACKUP";
// Format 2 adds the play record and the recorded voices; a format 1 backup is still read.
inline constexpr int kBackupFormat = 2;
inline constexpr std::size_t kMostBackupBytes = 16 << 20;  // a store is about 30 KB, a recorded voice under 100 KB
inline constexpr std::size_t kMostVoiceFileBytes = 1 << 20;
inline constexpr const char* kBackupFolder = "backups";
inline constexpr const char* kBackupExtension = ".abcbackup";

enum class BackupError {
  None,
  Incomplete,   // a store file is missing or unreadable: nothing to back up whole
  NotABackup,   // a foreign file
  Newer,        // a later format than this game knows
  Damaged,      // a checksum does not match, or the content is not a whole store
  TooLarge,
  WriteFailed,  // the storage refused a file; what was there before is put back
};

struct BackupResult {
  BackupError error = BackupError::None;
  std::string detail;  // the file concerned, for messages
  bool ok() const { return error == BackupError::None; }
};

// Every file a backup holds, in a fixed order: the store's files of the records' alphabets (223 for the
// built-in four) and "global.lck".
std::vector<std::string> backupFileNames(const core::LanguageRecords& records);

// What a backup carries beyond the store, which only the game knows: the recorded voices' files
// (Ogg Vorbis, by their storage paths) and which paths may be recorded voices at all.
struct BackupVoices {
  std::vector<std::string> files;
  std::function<bool(const std::string& path)> accepts;
};

// What a backup holds.
struct BackupContents {
  std::map<std::string, std::string> files;   // the store's files and the lock, and the play record when carried
  std::map<std::string, std::string> voices;  // the recorded voices by storage path
  bool carriesExtras = false;                 // format 2: the play record and the voices are the backup's own
};

// The backup's bytes of the storage's current files; empty with an error when one is missing or
// damaged, or when all of it would pass the size cap (TooLarge).
std::string makeBackup(const core::LanguageRecords& records, const platform::Storage& storage, BackupResult& result,
                       const BackupVoices& voices = {});
// What a backup's bytes hold, every file checked, voices only at the paths voices accepts;
// nothing (and why in result) when any check fails. encodeBackup gives the bytes of such contents.
std::optional<BackupContents> readBackup(const core::LanguageRecords& records, std::string_view bytes,
                                         BackupResult& result, const BackupVoices& voices = {});
std::string encodeBackup(const BackupContents& contents);
// Checks a backup's bytes whole, then replaces the storage's files by its own. A backup that carries
// voices and a play record makes them exactly its own; one from before them leaves them alone.
BackupResult restoreBackup(const core::LanguageRecords& records, platform::Storage& storage, std::string_view bytes,
                           const BackupVoices& voices = {});

// A plain English sentence for a command line or a log.
std::string backupErrorText(const BackupResult& result);

// Numbered backups in the storage's backup folder: "backups/progress-0001.abcbackup", ...
std::string nextBackupName(const platform::Storage& storage);
std::string newestBackupName(const platform::Storage& storage);  // "" when there is none
std::vector<std::string> backupNamesNewestFirst(const platform::Storage& storage);

}  // namespace progress
