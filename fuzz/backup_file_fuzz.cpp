// A backup file as a parent might hand it over: any bytes are read whole or refused, and the
// files of a backup that is read make a backup that reads back to the same files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/store_backup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::BackupResult result;
  const auto files = core::readBackupFiles(bytes, result);
  if (files.has_value() != result.ok()) std::abort();
  if (!files) return 0;
  if (files->size() != core::backupFileNames().size()) std::abort();
  core::BackupResult again;
  if (core::readBackupFiles(core::encodeBackup(*files), again) != files) std::abort();
  return 0;
}
