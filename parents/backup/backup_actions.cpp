#include "parents/backup/backup_actions.h"

#include <filesystem>
#include <optional>

#include "audio/recorded_voices.h"
#include "core/helpers.h"
#include "core/run_files.h"
#include "core/session.h"
#include "parents/settings/backup_notice.h"
#include "parents/settings/settings_switches.h"
#include "progress/play_record.h"
#include "progress/progress_store.h"
#include "progress/store_backup.h"

namespace parents {

namespace {
// The recorded voices a backup carries, and which paths may come back as recorded voices.
progress::BackupVoices voicesOf(engine::Game& game) {
  return {audio::recordedVoiceFiles(game), [&game](const std::string& path) { return !audio::recordedVoiceName(game, path).empty(); }};
}

// A backup's bytes, read only when it is a regular file of a sensible size.
std::optional<std::string> readBackupFile(engine::Game& game, const std::string& name) {
  const auto file = game.storage().readFile(name, progress::kMostBackupBytes);
  if (!file.bytes && file.error.starts_with("larger than")) return std::string(progress::kMostBackupBytes + 1, ' ');  // refused as too large
  return file.bytes;
}

Notice noticeOf(progress::BackupError error) {
  switch (error) {
    case progress::BackupError::Newer:
      return Notice::Newer;
    case progress::BackupError::WriteFailed:
      return Notice::RestoreFailed;
    default:
      return Notice::Damaged;
  }
}

std::string shownPath(engine::Game& game, const std::string& name) {
  return (game.storage().root() / name).lexically_normal().string();
}
}  // namespace

void backupProgress(engine::Game& game) {
  progress::saveSettings(game);
  auto& storage = game.storage();
  progress::BackupResult result;
  const std::string bytes = progress::makeBackup(core::languageRecords(game), storage, result, voicesOf(game));
  const std::string name = progress::nextBackupName(storage);
  if (!result.ok() || !storage.makeDirectory(progress::kBackupFolder) || !storage.write(name, bytes)) {
    core::sd(game, "backup: " + (result.ok() ? "cannot write " + name : progress::backupErrorText(result)));
    showNotice(game, Notice::SaveFailed);
    return;
  }
  showNotice(game, Notice::Saved, shownPath(game, name));
}

bool backupAvailable(engine::Game& game) {
  if (!progress::newestBackupName(game.storage()).empty()) return true;
  showNotice(game, Notice::NoBackup);
  return false;
}

void restoreNewestBackup(engine::Game& game) {
  const auto names = progress::backupNamesNewestFirst(game.storage());
  if (names.empty()) {
    showNotice(game, Notice::NoBackup);
    return;
  }
  auto& store = game.service<progress::ProgressStore>();
  const progress::BackupVoices voices = voicesOf(game);
  std::string name;
  progress::BackupResult first;  // the newest one's refusal, told when none reads whole
  for (const auto& candidate : names) {
    const auto bytes = readBackupFile(game, candidate);
    const progress::BackupResult result =
        bytes ? progress::restoreBackup(core::languageRecords(game), game.storage(), *bytes, voices)
              : progress::BackupResult{progress::BackupError::Damaged, ""};
    if (result.ok()) {
      name = candidate;
      break;
    }
    core::sd(game, "restore " + candidate + ": " + progress::backupErrorText(result));
    if (candidate == names.front()) first = result;
    // A write the disk refused is no fault of the backup: an older one would fare no better.
    if (result.error == progress::BackupError::WriteFailed) {
      store.forgetWritten();
      showNotice(game, Notice::RestoreFailed);
      return;
    }
  }
  if (name.empty()) {
    showNotice(game, noticeOf(first.error));
    return;
  }
  // The files on disk are the backup's now; read them back as this run's progress.
  store.forgetWritten();
  progress::loadStore(game);
  progress::playRecord(game).load();
  audio::refreshRecordedVoices(game);
  auto& progress = progress::gameProgress(game);
  progress.set("startCounter", std::max(1, progress.getInt("startCounter") - 1));  // loading counted a run
  core::session(game).lck = core::_real(core::read_file(game, core::kLetterLockFile)) != 0;
  core::session(game).letterToUnlock = -1;
  game.each<settingSwitch>([](settingSwitch& s) { s.setTimer(settingSwitch::kRefresh, 1); });
  showNotice(game, name == names.front() ? Notice::Restored : Notice::RestoredOlder, shownPath(game, name));
}

}  // namespace parents
