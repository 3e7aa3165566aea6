/*
 * Judges a pack file by its bytes, with a checker chosen by the file's name, and remembers the
 * stored files that passed. The checkers answer with a short reason, empty when the bytes fit,
 * which storedPackFileFits logs. Only passes are remembered, by code/name, so a refused file is
 * read again on the next call, and code that replaces a file must call forgetPackFileCheck for it.
 */
#include "languages/packs/pack_check.h"

#include <cstdint>
#include <set>
#include <vector>

#include "content/content_tables.h"
#include "content/ogg_check.h"
#include "languages/packs/pack_content.h"
#include "languages/packs/pack_format.h"
#include "progress/protected_map.h"

namespace languages {

namespace {

// Goes through unsigned char because a signed char of 0x89 would widen to 0xFFFFFF89 and spoil the
// bytes bigEndian32 joins to it.
std::uint32_t byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
std::uint32_t bigEndian32(std::string_view b, std::size_t i) {
  return byteAt(b, i) << 24 | byteAt(b, i + 1) << 16 | byteAt(b, i + 2) << 8 | byteAt(b, i + 3);
}

std::string pngFault(std::string_view b) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (b.substr(0, kSignature.size()) != kSignature) return "not a PNG picture";
  std::size_t at = kSignature.size();
  bool header = false, data = false;
  // A chunk is length, type, data and checksum, 12 bytes beside its data. The header chunk at 8
  // with 13 data bytes puts the next one at 33.
  while (at + 12 <= b.size()) {
    const std::size_t length = bigEndian32(b, at);
    // The loop condition keeps this subtraction from going below zero, and no huge length is added
    // to at before it has been checked.
    if (length > b.size() - at - 12) return "a PNG chunk is cut short";
    const std::string_view type = b.substr(at + 4, 4), typeAndData = b.substr(at + 4, 4 + length);
    if (progress::crc32(typeAndData) != bigEndian32(b, at + 8 + length)) return "a PNG chunk's checksum does not match";
    if (!header) {
      if (type != "IHDR" || length != 13) return "the PNG does not start with its header";
      if (bigEndian32(b, at + 8) == 0 || bigEndian32(b, at + 12) == 0) return "the PNG is empty";
      header = true;
    }
    data = data || type == "IDAT";
    // The walk ends here, so bytes after IEND are not looked at.
    if (type == "IEND") return data ? "" : "the PNG holds no image";
    at += 12 + length;
  }
  return "the PNG is cut short";
}

std::string wordsFault(std::string_view bytes) {
  std::vector<std::string> problems;
  const auto table = content::parseTable(std::string(bytes), problems);
  // One faulty line refuses the whole table here, while usePackWords logs it and keeps the words
  // that were parsed.
  if (!problems.empty()) return problems.front();
  if (table.words.empty()) return "no words";
  for (const auto& w : table.words)
    if (!safePathPart(w.sound + ".ogg") || !safePathPart(w.sprite + ".png")) return "a word names a file that is not plain";
  return "";
}

bool endsWith(const std::string& name, std::string_view end) {
  return name.size() >= end.size() && std::string_view(name).substr(name.size() - end.size()) == end;
}

}  // namespace

std::string packFileFault(const std::string& name, std::string_view bytes) {
  if (bytes.empty()) return "empty";
  if (name == kPackWordsFile) return wordsFault(bytes);
  if (endsWith(name, ".ogg")) return content::oggVorbisFault(bytes);
  if (endsWith(name, ".png")) return pngFault(bytes);
  return "";
}

namespace {
// The stored pack files found to fit in this run, by storage name.
struct CheckedPackFiles {
  std::set<std::string> fit;
};
}  // namespace

bool storedPackFileFits(engine::Game& game, const std::string& code, const std::string& name) {
  if (!safePathPart(code) || !safePathPart(name)) return false;
  const std::string stored = code + "/" + name;
  auto& checked = game.service<CheckedPackFiles>().fit;
  // A remembered pass still needs the file, which may have been removed since.
  if (checked.count(stored)) return game.storage().exists(stored);
  const auto file = game.storage().readFile(stored, static_cast<std::size_t>(kMaxPackFileBytes));
  if (!file.bytes) return false;
  if (const std::string fault = packFileFault(name, *file.bytes); !fault.empty()) {
    game.log().line("pack: " + stored + " is refused: " + fault);
    return false;
  }
  checked.insert(stored);
  return true;
}

void forgetPackFileCheck(engine::Game& game, const std::string& code, const std::string& name) {
  game.service<CheckedPackFiles>().fit.erase(code + "/" + name);
}

}  // namespace languages
