#include "app/backup_command.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/install_paths.h"
#include "audio/recorded_voices.h"
#include "core/language_records.h"
#include "platform/bounded_read.h"
#include "platform/durable_writer.h"
#include "platform/file_storage.h"
#include "progress/store_backup.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The data folder the game itself reads (an older build's folder is moved there first).
std::string dataDirectory(const Options& o) { return o.dataDir.empty() ? defaultDataDir() : o.dataDir; }

// Returns the failure code so that callers can print and leave in one statement.
int refuse(const std::string& what) {
  std::fprintf(stderr, "abecedary: %s\n", what.c_str());
  return 1;
}

std::string contentDirectory(const Options& o) { return o.contentDir.empty() ? defaultContentDir() : o.contentDir; }

// The alphabets whose store files a backup holds: those of the content's language records.
core::LanguageRecords recordsOf(const Options& o) {
  core::LanguageRecords records;
  records.load(core::languageFolder(contentDirectory(o)));
  return records;
}

// The recorded voices in the storage, by the names the content tables give (no game runs here).
progress::BackupVoices voicesIn(const platform::FileStorage& storage, const Options& o) {
  const std::string contentDir = contentDirectory(o);
  std::error_code ec;
  fs::path tables = fs::path(contentDir) / "tables";
  if (!fs::exists(tables / "en.tsv", ec)) tables = fs::path(ABC_SOURCE_DIR) / "assets" / "content";
  auto names = std::make_shared<audio::RecordableNames>(audio::recordableNamesIn(recordsOf(o), tables.string()));
  progress::BackupVoices voices;
  for (const auto& [name, code] : *names)
    if (const std::string path = audio::recordedVoiceFile(code, name); storage.exists(path)) voices.files.push_back(path);
  voices.accepts = [names](const std::string& path) { return !audio::recordedVoiceName(*names, path).empty(); };
  return voices;
}

int exportTo(const fs::path& root, const std::string& file, const Options& o) {
  std::error_code ec;
  // Looked at before the storage is made, which would make the folder.
  if (!fs::is_directory(root, ec)) return refuse("there is no progress in " + root.string() + " yet; nothing was written");
  platform::FileStorage storage(root);
  progress::BackupResult result;
  const std::string bytes = progress::makeBackup(recordsOf(o), storage, result, voicesIn(storage, o));
  if (!result.ok()) return refuse("cannot back up " + storage.root().string() + ": " + progress::backupErrorText(result));
  // Written beside the target, flushed and renamed over it, so a failed write leaves no half backup.
  // Only a regular file is replaced: renaming over a device or a pipe would put the backup in its place.
  const auto st = fs::status(file, ec);
  if (st.type() == fs::file_type::directory) return refuse("cannot write the backup " + file + ": it is a folder");
  if (!ec && st.type() != fs::file_type::not_found && st.type() != fs::file_type::regular)
    return refuse("cannot write the backup " + file + ": it is not a regular file");
  std::string why;
  if (!platform::replaceFile(file, bytes, nullptr, true, why)) return refuse("cannot write the backup " + file + ": " + why);
  std::printf("abecedary: the progress in %s was written to %s\n", storage.root().string().c_str(), file.c_str());
  return 0;
}

int importFrom(const fs::path& root, const std::string& file, const Options& o) {
  const auto read = platform::readRegularFile(file, progress::kMostBackupBytes);
  if (!read.bytes) {
    if (read.error.starts_with("larger than"))
      return refuse(file + ": " + progress::backupErrorText({progress::BackupError::TooLarge, ""}));
    return refuse("cannot read the backup " + file + ": " + read.error);
  }
  // Durable, so that a write the disk refuses is known (and undone) before the import says it is done.
  platform::FileStorage storage(root, true);
  const progress::BackupResult result =
      progress::restoreBackup(recordsOf(o), storage, *read.bytes, voicesIn(storage, o));
  if (!result.ok()) return refuse(file + ": " + progress::backupErrorText(result));
  std::printf("abecedary: the progress in %s was restored from %s\n", storage.root().string().c_str(), file.c_str());
  return 0;
}

}  // namespace

int runBackupCommand(const Options& o) {
  const std::string dir = dataDirectory(o);
  if (dir.empty()) return refuse("no data folder is known (neither XDG_DATA_HOME nor HOME is set); name one with --data-dir");
  return o.exportFile.empty() ? importFrom(dir, o.importFile, o) : exportTo(dir, o.exportFile, o);
}

}  // namespace app
