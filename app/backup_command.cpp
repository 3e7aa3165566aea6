/*
 * Copies the progress store to a backup file or restores it from one, and reports the outcome as
 * an exit code with a message. runBackupCommand opens the storage on the data folder and picks the
 * direction; the backup format and its checks belong to makeBackup and restoreBackup.
 */
#include "app/backup_command.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/store_backup.h"
#include "platform/file_storage.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The data folder the game itself would use.
std::string dataDirectory(const Options& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  char* pref = SDL_GetPrefPath("Abecedary", "abecedary");
  std::string dir = pref ? pref : "./abecedary-data";
  // SDL allocated the path, so SDL has to free it, after the copy into dir; a null pointer is
  // accepted.
  SDL_free(pref);
  return dir;
}

// Returns the failure code so that callers can print and leave in one statement.
int refuse(const std::string& what) {
  std::fprintf(stderr, "abecedary: %s\n", what.c_str());
  return 1;
}

// Written beside the target and renamed over it, so a failed write leaves no half backup.
bool writeWhole(const fs::path& target, const std::string& bytes) {
  // In the same folder as the target, so the rename stays within one file system.
  const fs::path temporary = target.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // The flush brings out write errors while the old target is still untouched. The enclosing
    // block then closes the stream before the rename.
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      std::error_code ec;
      fs::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) fs::remove(temporary, ec);
  return !ec;
}

int exportTo(platform::FileStorage& storage, const std::string& file) {
  core::BackupResult result;
  const std::string bytes = core::makeBackup(storage, result);
  if (!result.ok()) return refuse("cannot back up " + storage.root().string() + ": " + core::backupErrorText(result));
  if (!writeWhole(file, bytes)) return refuse("cannot write the backup " + file);
  std::printf("abecedary: the progress in %s was written to %s\n", storage.root().string().c_str(), file.c_str());
  return 0;
}

int importFrom(platform::FileStorage& storage, const std::string& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return refuse("cannot read the backup " + file + ": not a file");
  const auto size = fs::file_size(file, ec);
  // The size is checked before reading, so an oversized file is not loaded into memory.
  if (ec || size > core::kMostBackupBytes) return refuse(file + ": " + core::backupErrorText({core::BackupError::TooLarge, ""}));
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (!in && !in.eof()) return refuse("cannot read the backup " + file);
  // On a new device the data folder may not exist yet; it is made before the restore writes into
  // it.
  if (!fs::is_directory(storage.root(), ec)) fs::create_directories(storage.root(), ec);
  const core::BackupResult result = core::restoreBackup(storage, bytes.str());
  if (!result.ok()) return refuse(file + ": " + core::backupErrorText(result));
  std::printf("abecedary: the progress in %s was restored from %s\n", storage.root().string().c_str(), file.c_str());
  return 0;
}

}  // namespace

// An export file takes precedence. The caller must have set one of the two; parseOptions already
// refuses both together.
int runBackupCommand(const Options& o) {
  platform::FileStorage storage(dataDirectory(o));
  return o.exportFile.empty() ? importFrom(storage, o.importFile) : exportTo(storage, o.exportFile);
}

}  // namespace app
