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

#include "progress/protected_map.h"
#include "progress/store_backup.h"

namespace {

// Recorded voices are taken at any path under voices/ here; the game itself names them one by one.
const progress::BackupVoices kVoices{{}, [](const std::string& path) { return path.starts_with("voices/"); }};

// The built-in alphabets, whose store files a backup holds; read once for the whole run.
const core::LanguageRecords& records() {
  static const core::LanguageRecords built = [] {
    core::LanguageRecords r;
    r.load(core::languageFolder(""));
    return r;
  }();
  return built;
}

void check(std::string_view bytes) {
  progress::BackupResult result;
  const auto contents = progress::readBackup(records(), bytes, result, kVoices);
  if (contents.has_value() != result.ok()) std::abort();
  if (!contents) return;
  const std::size_t stored = progress::backupFileNames(records()).size();
  if (contents->files.size() != stored && contents->files.size() != stored + 1) std::abort();
  progress::BackupResult again;
  const auto back = progress::readBackup(records(), progress::encodeBackup(*contents), again, kVoices);
  if (!back || back->files != contents->files || back->voices != contents->voices) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check(bytes);
  if (bytes.substr(0, progress::kBackupTag.size()) != progress::kBackupTag) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", progress::crc32(bytes));
    for (const char* format : {"1", "2"})
      check(std::string(progress::kBackupTag) + "\nformat " + format + "\ncrc " + crc + "\n" + std::string(bytes));
  }
  return 0;
}
