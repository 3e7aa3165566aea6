/*
 * Packs the progress into one text and puts such a text back. makeBackup gathers the files from
 * storage, checks them and hands them to encodeBackup, which writes three head lines (tag, format,
 * checksum) above one JSON body. restoreBackup has readBackup check the whole text before it
 * changes anything in storage, and keeps the bytes it is about to replace so that it can put them
 * back after a refused write. Both directions take the required files from backupFileNames, so
 * they agree on what a whole backup holds. The last functions number and name the backups in their
 * folder.
 */
#include "progress/store_backup.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "content/ogg_check.h"
#include "core/helpers.h"
#include "core/run_files.h"
#include "platform/bounded_read.h"
#include "progress/play_record.h"
#include "progress/progress_store.h"
#include "progress/protected_map.h"

namespace progress {

namespace {

constexpr std::size_t kMostFileBytes = 64 << 10;  // a letter file is under 100 bytes, the settings under 4 KB
constexpr int kMostDepth = 3;                     // {"files":{name:{"crc","bytes"}}}
constexpr const char* kBackupPrefix = "progress-";

// Lower case and padded to eight digits. The checksums of single files and voices are compared as
// text, so the same number in capitals would not match.
std::string hex8(std::uint32_t v) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

bool isLockFile(const std::string& name) { return name == core::kLetterLockFile; }

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Recorded voices are binary: they travel in the JSON body as base64.
std::string toBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes fill 24 bits, which are cut into four digits of 6 bits. A lone "A" (65) gives
    // 0x410000, whose first two digits are both 16, so the result is "QQ==".
    std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64[v >> 18 & 63];
    out += kBase64[v >> 12 & 63];
    out += i + 1 < bytes.size() ? kBase64[v >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[v & 63] : '=';
  }
  return out;
}

std::optional<std::string> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t v = 0;
    int pad = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // strchr also finds the closing zero of kBase64, which would pass for digit 64, so a zero
      // character is ruled out first.
      const char* at = c ? std::strchr(kBase64, c) : nullptr;
      // Padding may stand only in the last two places of the last group, and no digit may follow
      // it: "QQ==" is read, "QQ=A" is not. The shift still happens for a pad, so the bytes sit at
      // the same bits whatever the padding.
      if (c == '=' && i + 4 == text.size() && k >= 2) ++pad, v <<= 6;
      else if (at && !pad) v = v << 6 | static_cast<std::uint32_t>(at - kBase64);
      else return std::nullopt;
    }
    out += static_cast<char>(v >> 16);
    if (pad < 2) out += static_cast<char>(v >> 8 & 255);
    if (pad < 1) out += static_cast<char>(v & 255);
  }
  return out;
}

// Held to a pack voice's check: a recording that comes back must play.
bool isVoiceFile(std::string_view bytes) {
  return bytes.size() <= kMostVoiceFileBytes && content::oggVorbisFault(bytes).empty();
}

// Whether a file's bytes are what that file may hold.
bool wellFormed(const std::string& name, std::string_view bytes) {
  // The lock file is bare text without tag or checksum, so it can't go through decodeProtectedMap.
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

std::optional<long> numberAfter(std::string_view line, std::string_view prefix, int base = 10) {
  if (line.substr(0, prefix.size()) != prefix) return std::nullopt;
  line.remove_prefix(prefix.size());
  long value = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value, base);
  // The number must reach the end of the line: "format 2" gives 2, while "format 2x" and "format "
  // give nothing.
  if (ec != std::errc() || end != line.data() + line.size() || line.empty()) return std::nullopt;
  return value;
}

BackupResult fail(BackupError error, std::string detail = "") { return {error, std::move(detail)}; }

// The recorded voices of a backup's body, every one checked.
bool readVoices(const nlohmann::json& body, const BackupVoices& accepted, BackupContents& out, BackupResult& result) {
  // Here and below, the comma sets result first and then returns the value after it.
  if (!body.contains("voices") || !body["voices"].is_object()) return result = fail(BackupError::Damaged, "voices"), false;
  for (const auto& [path, entry] : body["voices"].items()) {
    // An empty accepts function refuses every path, so without one only a backup with no voices
    // can pass. It is tested before the call because calling an empty function would throw.
    if (!accepted.accepts || !accepted.accepts(path) || !entry.is_object() || !entry.contains("crc") ||
        !entry.contains("base64") || !entry["crc"].is_string() || !entry["base64"].is_string())
      return result = fail(BackupError::Damaged, path), false;
    const auto bytes = fromBase64(entry["base64"].get_ref<const std::string&>());
    if (!bytes || !isVoiceFile(*bytes) || entry["crc"].get<std::string>() != hex8(crc32(*bytes)))
      return result = fail(BackupError::Damaged, path), false;
    out.voices[path] = *bytes;
  }
  return true;
}

}  // namespace

std::optional<BackupContents> readBackup(const core::LanguageRecords& records, std::string_view bytes,
                                         BackupResult& result, const BackupVoices& voices) {
  // The checks run from cheap to costly, and result is written only on failure; a caller tells
  // success by the contents that come back.
  if (bytes.size() > kMostBackupBytes) return result = fail(BackupError::TooLarge), std::nullopt;
  std::string_view rest = bytes;
  const auto tag = takeLine(rest);
  if (!tag || *tag != kBackupTag) return result = fail(BackupError::NotABackup), std::nullopt;
  const auto format = takeLine(rest);
  const auto formatNumber = format ? numberAfter(*format, "format ") : std::nullopt;
  if (!formatNumber || *formatNumber < 1) return result = fail(BackupError::Damaged), std::nullopt;
  // Tested before the checksum and the body, so a backup of a later format is told as newer even
  // if the rest of it is laid out in a way this reader would take for damage.
  if (*formatNumber > kBackupFormat) return result = fail(BackupError::Newer), std::nullopt;
  const auto crcLine = takeLine(rest);
  const auto crc = crcLine ? numberAfter(*crcLine, "crc ", 16) : std::nullopt;
  // The three takeLine calls have cut off the head, so rest is now exactly the body the checksum
  // was made over.
  if (!crc || static_cast<std::uint32_t>(*crc) != crc32(rest)) return result = fail(BackupError::Damaged), std::nullopt;
  const auto parsed = platform::parseJson(rest, kMostDepth);
  if (!parsed) return result = fail(BackupError::Damaged), std::nullopt;
  const nlohmann::json& body = *parsed;
  // The order matters: looking up a missing key in a constant JSON object is undefined, so
  // contains has to come before the brackets.
  if (!body.is_object() || !body.contains("files") || !body["files"].is_object())
    return result = fail(BackupError::Damaged), std::nullopt;
  const auto& files = body["files"];
  BackupContents out;
  // Format 1 knows neither voices nor the play record. The flag tells restoreBackup to leave those
  // on the device alone instead of taking their absence for a wish to remove them.
  out.carriesExtras = *formatNumber >= 2;
  std::vector<std::string> names = backupFileNames(records);
  if (out.carriesExtras && files.contains(kPlayRecordFile)) names.push_back(kPlayRecordFile);
  // An equal count, together with finding each name below, means the backup holds no file beyond
  // the expected ones. A format 1 backup that lists a play record fails here, because its name was
  // not added.
  if (files.size() != names.size()) return result = fail(BackupError::Damaged), std::nullopt;
  for (const auto& name : names) {
    const auto it = files.find(name);
    if (it == files.end() || !it->is_object() || !it->contains("crc") || !it->contains("bytes") ||
        !(*it)["crc"].is_string() || !(*it)["bytes"].is_string())
      return result = fail(BackupError::Damaged, name), std::nullopt;
    const std::string& fileBytes = (*it)["bytes"].get_ref<const std::string&>();
    if (fileBytes.size() > kMostFileBytes || (*it)["crc"].get<std::string>() != hex8(crc32(fileBytes)) ||
        !wellFormed(name, fileBytes))
      return result = fail(BackupError::Damaged, name), std::nullopt;
    out.files[name] = fileBytes;
  }
  if (out.carriesExtras && !readVoices(body, voices, out, result)) return std::nullopt;
  return out;
}

// Letters count from 1, so an alphabet of 26 letters adds 53 names: its own file and two for each
// letter. The list follows the current records; if an alphabet gains or loses a letter, readBackup
// refuses the backups made before as damaged.
std::vector<std::string> backupFileNames(const core::LanguageRecords& records) {
  std::vector<std::string> n{kConfigFileName};
  for (const core::LanguageRecord& r : records.all()) {
    n.push_back(alphabetFileName(r.code));
    for (int i = 1; i <= r.size(); ++i) {
      n.push_back(letterFileName(r.code, i));
      n.push_back(medalFileName(r.code, i));
    }
  }
  n.push_back(core::kLetterLockFile);
  return n;
}

std::string encodeBackup(const BackupContents& contents) {
  nlohmann::json entries = nlohmann::json::object(), voices = nlohmann::json::object();
  // File bytes go in as JSON text, so they must be valid UTF-8: dump throws on anything else. That
  // is why voices take the base64 way instead.
  for (const auto& [name, bytes] : contents.files) entries[name] = {{"crc", hex8(crc32(bytes))}, {"bytes", bytes}};
  for (const auto& [path, bytes] : contents.voices) voices[path] = {{"crc", hex8(crc32(bytes))}, {"base64", toBase64(bytes)}};
  // Later formats add sections beside these; a format 1 reader looks only at "files".
  const std::string body = nlohmann::json{{"files", entries}, {"voices", voices}}.dump();
  return std::string(kBackupTag) + "\nformat " + std::to_string(kBackupFormat) + "\ncrc " + hex8(crc32(body)) + "\n" +
         body;
}

std::string makeBackup(const core::LanguageRecords& records, const platform::Storage& storage, BackupResult& result,
                       const BackupVoices& voices) {
  BackupContents contents;
  auto& files = contents.files;
  for (const auto& name : backupFileNames(records)) {
    auto bytes = storage.read(name);
    // Only the file itself is read here, not its ".prev" copy, so one missing or damaged file ends
    // the backup. The empty text returned then means failure, and result names the file.
    if (!bytes) return result = fail(BackupError::Incomplete, name), "";
    // The lock is read as start-up reads it: any number but 0 is on.
    if (isLockFile(name)) *bytes = core::_real(*bytes) != 0 ? "1" : "0";
    if (bytes->size() > kMostFileBytes || !wellFormed(name, *bytes)) return result = fail(BackupError::Incomplete, name), "";
    files[name] = std::move(*bytes);
  }
  // The play record goes along when there is one that reads whole.
  if (auto record = storage.read(kPlayRecordFile); record && record->size() <= kMostFileBytes && wellFormed(kPlayRecordFile, *record))
    files[kPlayRecordFile] = std::move(*record);
  // A recording that would not play (not an Ogg Vorbis stream) is left out.
  std::size_t total = 0;
  for (const auto& path : voices.files) {
    auto bytes = storage.read(path, kMostVoiceFileBytes);
    if (!bytes || !isVoiceFile(*bytes)) continue;
    // This counts raw bytes, and base64 makes four characters of every three, so it only stops the
    // gathering early. The check on the finished text below is the one that decides.
    if ((total += bytes->size()) > kMostBackupBytes) return result = fail(BackupError::TooLarge), "";
    contents.voices[path] = std::move(*bytes);
  }
  std::string whole = encodeBackup(contents);
  if (whole.size() > kMostBackupBytes) return result = fail(BackupError::TooLarge), "";
  result = {};
  return whole;
}

namespace {
using Contents = std::map<std::string, std::optional<std::string>>;  // nothing: no such file

// Writes every file (removes those given as nothing); the first file the storage refuses, if any.
// A restore stops there, so that less is to be put back; putting back goes on to the end.
std::string writeAll(platform::Storage& storage, const Contents& files, bool stopAtRefusal) {
  std::string refused;
  for (const auto& [name, bytes] : files) {
    // Removing a file that isn't there counts as done, so a restore doesn't fail over a play
    // record the device never had.
    const bool done = bytes ? storage.write(name, *bytes) : (storage.remove(name) || !storage.exists(name));
    if (done || !refused.empty()) continue;
    refused = name;
    if (stopAtRefusal) break;
  }
  // Must come before the failures are asked for, since a storage that writes later may not know of
  // them until its writes are finished.
  storage.finishWrites();
  // A durable storage tells of a write the disk refused only once it is done.
  for (const auto& failure : storage.takeWriteFailures())
    if (refused.empty() && files.count(failure.name)) refused = failure.name;
  return refused;
}
}  // namespace

BackupResult restoreBackup(const core::LanguageRecords& records, platform::Storage& storage, std::string_view bytes,
                           const BackupVoices& voices) {
  BackupResult result;
  const auto contents = readBackup(records, bytes, result, voices);
  if (!contents) return result;
  // Each store file's copy is the backup's too: a copy still holding the progress from before
  // would bring it back the first time its file is damaged.
  Contents restored, before;
  for (const auto& [name, content] : contents->files) {
    // Nothing is written while this map is being filled. It maps each path to its final content,
    // or to nothing for a file that must go.
    restored[name] = content;
    if (!isLockFile(name)) restored[name + kCopySuffix] = content;
  }
  // A backup that carries them makes the play record and the voices exactly its own.
  if (contents->carriesExtras) {
    if (!contents->files.count(kPlayRecordFile))
      restored[kPlayRecordFile] = restored[kPlayRecordFile + std::string(kCopySuffix)] = std::nullopt;
    // First every voice now on the device is marked for removal, then the backup's own voices
    // replace that mark. With the two loops swapped, a voice present in both would be deleted
    // instead of restored.
    for (const auto& path : voices.files) restored[path] = std::nullopt;
    for (const auto& [path, voice] : contents->voices) restored[path] = voice;
    // A voice's folder ("voices/{code}") is made when it is missing.
    for (const auto& [path, voice] : contents->voices)
      if (const auto slash = path.rfind('/'); slash != std::string::npos && !storage.exists(path.substr(0, slash)))
        storage.makeDirectory(path.substr(0, slash));
  }
  // Taken before the first write and for exactly the paths about to change. A path with no file is
  // kept as nothing, so putting back removes what the restore had created there.
  for (const auto& [name, content] : restored) before[name] = storage.read(name, kMostVoiceFileBytes);
  const std::string refused = writeAll(storage, restored, true);
  if (refused.empty()) return {};
  // Put back what was there, so a refused write leaves the old progress rather than a mixture.
  writeAll(storage, before, false);
  return fail(BackupError::WriteFailed, refused);
}

std::string backupErrorText(const BackupResult& result) {
  // A Damaged result with detail "en.bin" reads "this backup is damaged (en.bin); nothing was
  // changed"; with no detail the brackets vanish too.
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
    // The length test comes first because the sizes are unsigned: for a name shorter than the
    // extension the subtraction would wrap round to a huge position.
    if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0) continue;
    if (const auto n = numberAfter(std::string_view(file).substr(0, file.size() - ext.size()), kBackupPrefix))
      numbers.push_back(*n);
  }
  // Sorted as numbers, since by name "progress-10000" would come before "progress-9999". The
  // callers below rely on the highest being last.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string backupName(long number) {
  char digits[24];
  // Pads to four digits but doesn't cut: 7 becomes "0007" and 12345 stays as it is.
  std::snprintf(digits, sizeof digits, "%04ld", number);
  return std::string(kBackupFolder) + "/" + kBackupPrefix + digits + kBackupExtension;
}
}  // namespace

std::string nextBackupName(const platform::Storage& storage) {
  const auto numbers = backupNumbers(storage);
  // Goes one past the highest number and fills no gaps: after 1, 2 and 5 comes 6. The name is only
  // worked out, not reserved, so two calls with no file written in between give the same one.
  return backupName(numbers.empty() ? 1 : numbers.back() + 1);
}

std::string newestBackupName(const platform::Storage& storage) {
  const auto numbers = backupNumbers(storage);
  // An empty name means the folder holds no backup, so callers must test for it before reading.
  return numbers.empty() ? "" : backupName(numbers.back());
}

std::vector<std::string> backupNamesNewestFirst(const platform::Storage& storage) {
  const auto numbers = backupNumbers(storage);
  std::vector<std::string> names;
  for (auto n = numbers.rbegin(); n != numbers.rend(); ++n) names.push_back(backupName(*n));
  return names;
}

}  // namespace progress
