/*
 * Writes the progress to a new backup and brings the newest one back. Saving goes from the store
 * to the disk, then into one block of bytes and a numbered file. Restoring goes the other way: the
 * bytes replace the files on disk, the store is loaded again, and the session values and switches
 * that depend on it are brought into line. Each failure ends early with a notice, and those of
 * making, writing or restoring a backup also leave a log line.
 */
#include "parents/backup_actions.h"

#include <filesystem>

#include "core/helpers.h"
#include "core/progress_store.h"
#include "core/session.h"
#include "core/obj_ads_push_new.h"
#include "core/store_backup.h"
#include "parents/backup_notice.h"
#include "parents/settings_switches.h"

namespace parents {

namespace {
// The newest backup's bytes, read only when it is a regular file of a sensible size.
std::optional<std::string> readNewest(engine::Game& game, std::string& name) {
  auto& storage = game.storage();
  name = core::newestBackupName(storage);
  if (name.empty()) return std::nullopt;
  const auto path = storage.resolve(name);
  std::error_code ec;
  // The error code overload reports a failed check as false instead of throwing, so a vanished
  // file counts as no backup.
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(*path, ec);
  // The oversized filler goes through the normal restore path, so a huge file is never read into
  // memory. A size that can't be determined is treated the same way.
  if (ec || size > core::kMostBackupBytes) return std::string(core::kMostBackupBytes + 1, ' ');  // refused as too large
  return storage.read(name);
}

std::string shownPath(engine::Game& game, const std::string& name) {
  return (game.storage().root() / name).lexically_normal().string();
}
}  // namespace

void backupProgress(engine::Game& game) {
  // The backup is made from storage, so progress still held in memory has to be saved first.
  core::saveSettings(game);
  auto& storage = game.storage();
  core::BackupResult result;
  const std::string bytes = core::makeBackup(storage, result);
  const std::string name = core::nextBackupName(storage);
  // Evaluated left to right: a backup that could not be made creates neither folder nor file.
  if (!result.ok() || !storage.makeDirectory(core::kBackupFolder) || !storage.write(name, bytes)) {
    core::sd(game, "backup: " + (result.ok() ? "cannot write " + name : core::backupErrorText(result)));
    showNotice(game, Notice::SaveFailed);
    return;
  }
  showNotice(game, Notice::Saved, shownPath(game, name));
}

bool backupAvailable(engine::Game& game) {
  if (!core::newestBackupName(game.storage()).empty()) return true;
  showNotice(game, Notice::NoBackup);
  return false;
}

void restoreNewestBackup(engine::Game& game) {
  std::string name;
  const auto bytes = readNewest(game, name);
  if (!bytes) {
    showNotice(game, Notice::NoBackup);
    return;
  }
  const core::BackupResult result = core::restoreBackup(game.storage(), *bytes);
  if (!result.ok()) {
    core::sd(game, "restore " + name + ": " + core::backupErrorText(result));
    showNotice(game, result.error == core::BackupError::Newer         ? Notice::Newer
                     : result.error == core::BackupError::WriteFailed ? Notice::RestoreFailed
                                                                      : Notice::Damaged);
    return;
  }
  // The files on disk are the backup's now; read them back as this run's progress.
  auto& store = game.service<core::ProgressStore>();
  store.forgetWritten();
  core::loadStore(game);
  auto& progress = core::gameProgress(game);
  // If the backup held 7, the load makes it 8 and this puts back 7; the counter never ends below
  // 1.
  progress.set("startCounter", std::max(1, progress.getInt("startCounter") - 1));  // loading counted a run
  // The lock flag lives in the session and is read from its own file, so it is refreshed
  // separately.
  core::session(game).lck = core::_real(core::read_file(game, core::kLetterLockFile)) != 0;
  // A letter waiting to be unlocked belongs to the progress just replaced.
  core::session(game).letterToUnlock = -1;
  game.each<settingSwitch>([](settingSwitch& s) { s.setTimer(settingSwitch::kRefresh, 1); });
  showNotice(game, Notice::Restored, shownPath(game, name));
}

}  // namespace parents
