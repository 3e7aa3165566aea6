// A backup of the whole progress as one file: every store file (and the letter lock) with its
// CRC-32, under a tag, a format number and a checksum of the whole. Reading a backup checks all of
// it before anything is written, so a damaged, foreign or newer backup changes nothing.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage.h"

namespace core {

inline constexpr std::string_view kBackupTag = "ABCBACKUP";
inline constexpr int kBackupFormat = 1;
inline constexpr std::size_t kMostBackupBytes = 4 << 20;  // a whole store is about 30 KB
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

// Every file a backup holds, in a fixed order: the store's 223 files and "global.lck".
const std::vector<std::string>& backupFileNames();

// The backup's bytes of the storage's current files; empty with an error when one is missing or damaged.
std::string makeBackup(const platform::Storage& storage, BackupResult& result);
// The files a backup's bytes hold, by name, every one checked; nothing (and why in result) when
// any check fails. encodeBackup gives the bytes of such files.
std::optional<std::map<std::string, std::string>> readBackupFiles(std::string_view bytes, BackupResult& result);
std::string encodeBackup(const std::map<std::string, std::string>& files);
// Checks a backup's bytes whole, then replaces the storage's files by its own.
BackupResult restoreBackup(platform::Storage& storage, std::string_view bytes);

// A plain English sentence for a command line or a log.
std::string backupErrorText(const BackupResult& result);

// Numbered backups in the storage's backup folder: "backups/progress-0001.abcbackup", ...
std::string nextBackupName(const platform::Storage& storage);
std::string newestBackupName(const platform::Storage& storage);  // "" when there is none
std::vector<std::string> backupNamesNewestFirst(const platform::Storage& storage);

}  // namespace core
