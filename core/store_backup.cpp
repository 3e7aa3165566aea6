/*
 * Packs the progress files into one text with a header and checksums, and unpacks such a text
 * after checking all of it. makeBackup reads and checks the files and hands them to encodeBackup;
 * restoreBackup goes the other way through readBackupFiles, then writes with writeAll and, when a
 * file is refused, writes the earlier contents back. Both directions take their names from
 * backupFileNames and their content rules from wellFormed. The numbered names at the end come from
 * listing the backup folder on each call; no counter is kept.
 */
#include "core/store_backup.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/helpers.h"
#include "core/obj_ads_push_new.h"
#include "core/progress_store.h"
#include "core/protected_map.h"
#include "platform/bounded_read.h"

namespace core {

namespace {

constexpr std::size_t kMostFileBytes = 64 << 10;  // a letter file is under 100 bytes, the settings under 4 KB
constexpr int kMostDepth = 3;                     // {"files":{name:{"crc","bytes"}}}
constexpr const char* kBackupPrefix = "progress-";

// Padded to eight lower-case digits, since checksums of files are compared as text: 0x1a2b becomes
// "00001a2b". Nine characters hold the digits and the closing zero.
std::string hex8(std::uint32_t v) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

bool isLockFile(const std::string& name) { return name == kLetterLockFile; }

// Whether a file's bytes are what that file may hold.
bool wellFormed(const std::string& name, std::string_view bytes) {
  if (isLockFile(name)) return bytes == "0" || bytes == "1";
  return decodeProtectedMap(bytes).has_value();
}

// Cuts the next line (without its end) off the front of the text.
std::optional<std::string_view> takeLine(std::string_view& text) {
  const auto end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

// The number must fill the rest of the line: "format 1" gives 1, while "format ", "format 1x" or a
// line ending in a carriage return gives nothing. A minus sign is accepted, so readBackupFiles
// tests the lower bound itself.
std::optional<long> numberAfter(std::string_view line, std::string_view prefix, int base = 10) {
  if (line.substr(0, prefix.size()) != prefix) return std::nullopt;
  line.remove_prefix(prefix.size());
  long value = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value, base);
  if (ec != std::errc() || end != line.data() + line.size() || line.empty()) return std::nullopt;
  return value;
}

BackupResult fail(BackupError error, std::string detail = "") { return {error, std::move(detail)}; }

}  // namespace

// The order of the checks decides which error is told: size, tag, format, checksum, then content.
// Each failing return sets result first and yields nothing through the comma operator; on success
// result is left as it was.
std::optional<std::map<std::string, std::string>> readBackupFiles(std::string_view bytes, BackupResult& result) {
  if (bytes.size() > kMostBackupBytes) return result = fail(BackupError::TooLarge), std::nullopt;
  std::string_view rest = bytes;
  const auto tag = takeLine(rest);
  if (!tag || *tag != kBackupTag) return result = fail(BackupError::NotABackup), std::nullopt;
  const auto format = takeLine(rest);
  const auto formatNumber = format ? numberAfter(*format, "format ") : std::nullopt;
  if (!formatNumber || *formatNumber < 1) return result = fail(BackupError::Damaged), std::nullopt;
  // Tested before the checksum, so a later format is reported as Newer even if what follows this
  // line is laid out differently.
  if (*formatNumber > kBackupFormat) return result = fail(BackupError::Newer), std::nullopt;
  const auto crcLine = takeLine(rest);
  const auto crc = crcLine ? numberAfter(*crcLine, "crc ", 16) : std::nullopt;
  // Three lines have been cut off by now, so rest is exactly the body that encodeBackup summed.
  // Even a line break added at the end counts as damage.
  if (!crc || static_cast<std::uint32_t>(*crc) != crc32(rest)) return result = fail(BackupError::Damaged), std::nullopt;
  const auto parsed = platform::parseJson(rest, kMostDepth);
  if (!parsed) return result = fail(BackupError::Damaged), std::nullopt;
  const nlohmann::json& body = *parsed;
  if (!body.is_object() || !body.contains("files") || !body["files"].is_object())
    return result = fail(BackupError::Damaged), std::nullopt;
  const auto& files = body["files"];
  const auto& names = backupFileNames();
  // Equal counts, together with finding each name below, mean that the backup holds exactly the
  // expected files; an unknown extra one is refused here.
  if (files.size() != names.size()) return result = fail(BackupError::Damaged), std::nullopt;
  std::map<std::string, std::string> out;
  for (const auto& name : names) {
    const auto it = files.find(name);
    if (it == files.end() || !it->is_object() || !it->contains("crc") || !it->contains("bytes") ||
        !(*it)["crc"].is_string() || !(*it)["bytes"].is_string())
      return result = fail(BackupError::Damaged, name), std::nullopt;
    const std::string& fileBytes = (*it)["bytes"].get_ref<const std::string&>();
    if (fileBytes.size() > kMostFileBytes || (*it)["crc"].get<std::string>() != hex8(crc32(fileBytes)) ||
        !wellFormed(name, fileBytes))
      return result = fail(BackupError::Damaged, name), std::nullopt;
    out[name] = fileBytes;
  }
  return out;
}

// Built on the first call and shared from then on. An alphabet of 30 letters adds 1 + 2 * 30 = 61
// names. The order decides which bad file is reported first. A change to this list makes earlier
// backups fail the count check in readBackupFiles, so it needs a plan for their format.
const std::vector<std::string>& backupFileNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{kConfigFileName};
    for (const char* code : kStoreAlphabets) {
      n.push_back(alphabetFileName(code));
      for (int i = 1; i <= storeAlphabetSize(code); ++i) {
        n.push_back(letterFileName(code, i));
        n.push_back(medalFileName(code, i));
      }
    }
    n.push_back(kLetterLockFile);
    return n;
  }();
  return names;
}

// Does not check the files; makeBackup does that beforehand. Both maps keep their keys sorted, so
// the same files give the same bytes.
std::string encodeBackup(const std::map<std::string, std::string>& files) {
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [name, bytes] : files) entries[name] = {{"crc", hex8(crc32(bytes))}, {"bytes", bytes}};
  // Later formats add sections beside "files"; this one's readers look only at it.
  const std::string body = nlohmann::json{{"files", entries}}.dump();
  // Each header line needs its line end, as takeLine refuses a line without one. The body must be
  // the very string that was summed, with nothing after it.
  return std::string(kBackupTag) + "\nformat " + std::to_string(kBackupFormat) + "\ncrc " + hex8(crc32(body)) + "\n" +
         body;
}

// Stops at the first file that is missing, too large or malformed and names it in result, so there
// is never a partial backup. The storage is only read: a lock of "5" goes into the backup as "1"
// but stays as it is on disk.
std::string makeBackup(const platform::Storage& storage, BackupResult& result) {
  std::map<std::string, std::string> files;
  for (const auto& name : backupFileNames()) {
    auto bytes = storage.read(name);
    if (!bytes) return result = fail(BackupError::Incomplete, name), "";
    // The lock is read as start-up reads it: any number but 0 is on.
    if (isLockFile(name)) *bytes = _real(*bytes) != 0 ? "1" : "0";
    // The same limits as in readBackupFiles, so that no file goes into a backup that a restore
    // would refuse.
    if (bytes->size() > kMostFileBytes || !wellFormed(name, *bytes)) return result = fail(BackupError::Incomplete, name), "";
    files[name] = std::move(*bytes);
  }
  // Clears an error that the caller's result may still hold from an earlier call.
  result = {};
  return encodeBackup(files);
}

namespace {
using Contents = std::map<std::string, std::optional<std::string>>;  // nothing: no such file

// Writes every file (removes those given as nothing); the first file the storage refuses, if any.
// A restore stops there, so that less is to be put back; putting back goes on to the end.
std::string writeAll(platform::Storage& storage, const Contents& files, bool stopAtRefusal) {
  std::string refused;
  for (const auto& [name, bytes] : files) {
    // A removal that reports failure still counts as done when the file is not there, since its
    // absence is what was asked for.
    const bool done = bytes ? storage.write(name, *bytes) : (storage.remove(name) || !storage.exists(name));
    if (done || !refused.empty()) continue;
    refused = name;
    if (stopAtRefusal) break;
  }
  // Reached after an early stop too, so writes already handed over are finished before
  // restoreBackup starts putting the old contents back. Late failures of files outside this set
  // are ignored.
  storage.finishWrites();
  // A durable storage tells of a write the disk refused only once it is done.
  for (const auto& failure : storage.takeWriteFailures())
    if (refused.empty() && files.count(failure.name)) refused = failure.name;
  return refused;
}
}  // namespace

BackupResult restoreBackup(platform::Storage& storage, std::string_view bytes) {
  BackupResult result;
  const auto files = readBackupFiles(bytes, result);
  if (!files) return result;
  // Each store file's copy is the backup's too: a copy still holding the progress from before
  // would bring it back the first time its file is damaged.
  Contents restored, before;
  for (const auto& [name, content] : *files) {
    restored[name] = content;
    if (!isLockFile(name)) restored[name + kCopySuffix] = content;
  }
  // Must be complete before the first write. A file that does not exist is noted as nothing, so
  // putting back removes it instead of leaving the backup's version behind.
  for (const auto& [name, content] : restored) before[name] = storage.read(name);
  const std::string refused = writeAll(storage, restored, true);
  if (refused.empty()) return {};
  // Put back what was there, so a refused write leaves the old progress rather than a mixture.
  writeAll(storage, before, false);
  return fail(BackupError::WriteFailed, refused);
}

std::string backupErrorText(const BackupResult& result) {
  const std::string file = result.detail.empty() ? "" : " (" + result.detail + ")";
  switch (result.error) {
    case BackupError::None:
      return "done";
    case BackupError::Incomplete:
      return "the progress is incomplete or damaged" + file + "; start the game once to repair it";
    case BackupError::NotABackup:
      return "this is not a backup of this game's progress; nothing was changed";
    case BackupError::Newer:
      return "this backup was made by a newer version of the game; nothing was changed";
    case BackupError::Damaged:
      return "this backup is damaged" + file + "; nothing was changed";
    case BackupError::TooLarge:
      return "this file is far too large to be a backup; nothing was changed";
    case BackupError::WriteFailed:
      return "the progress could not be written" + file + "; the old progress was kept";
  }
  return "unknown error";
}

namespace {
// The numbers of the backups in the folder, in order.
std::vector<long> backupNumbers(const platform::Storage& storage) {
  std::vector<long> numbers;
  const std::string ext = kBackupExtension;
  for (const auto& file : storage.list(kBackupFolder)) {
    // The name must be longer than the extension, which also keeps the subtraction from wrapping
    // below zero.
    if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0) continue;
    if (const auto n = numberAfter(std::string_view(file).substr(0, file.size() - ext.size()), kBackupPrefix))
      numbers.push_back(*n);
  }
  // Sorted as numbers, because as text "progress-10000" would come before "progress-9999". The
  // callers take the last one as the newest.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Pads to at least four digits: 7 gives "backups/progress-0007.abcbackup", and 12345 keeps all
// five. The buffer has room for a 64-bit long with its sign.
std::string backupName(long number) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%04ld", number);
  return std::string(kBackupFolder) + "/" + kBackupPrefix + digits + kBackupExtension;
}
}  // namespace

// One past the highest number, so gaps are not filled: 1, 2 and 5 give 6, and the highest number
// stays the newest. Nothing is reserved; until the file is written, another call gives the same
// name.
std::string nextBackupName(const platform::Storage& storage) {
  const auto numbers = backupNumbers(storage);
  return backupName(numbers.empty() ? 1 : numbers.back() + 1);
}

std::string newestBackupName(const platform::Storage& storage) {
  const auto numbers = backupNumbers(storage);
  return numbers.empty() ? "" : backupName(numbers.back());
}

std::vector<std::string> backupNamesNewestFirst(const platform::Storage& storage) {
  const auto numbers = backupNumbers(storage);
  std::vector<std::string> names;
  for (auto n = numbers.rbegin(); n != numbers.rend(); ++n) names.push_back(backupName(*n));
  return names;
}

}  // namespace core
