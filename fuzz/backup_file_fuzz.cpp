// A backup file as a parent might hand it over: any bytes are read whole or refused, and the
// files of a backup that is read make a backup that reads back to the same files. Inputs that do
// not start with the tag are also taken as a body and sealed with the right checksum, so the
// mutations reach the reading of the files rather than stopping at the checksum.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/protected_map.h"
#include "core/store_backup.h"

namespace {

void check(std::string_view bytes) {
  core::BackupResult result;
  const auto files = core::readBackupFiles(bytes, result);
  if (files.has_value() != result.ok()) std::abort();
  if (!files) return;
  if (files->size() != core::backupFileNames().size()) std::abort();
  core::BackupResult again;
  if (core::readBackupFiles(core::encodeBackup(*files), again) != files) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check(bytes);
  if (bytes.substr(0, core::kBackupTag.size()) != core::kBackupTag) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", core::crc32(bytes));
    check(std::string(core::kBackupTag) + "\nformat 1\ncrc " + crc + "\n" + std::string(bytes));
  }
  return 0;
}
