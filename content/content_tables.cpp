/*
 * Loads one tab-separated table for each language record and gathers what is wrong as text, so a
 * bad line costs that line and not the table. The constructor loads the default directory; a later
 * load drops the earlier tables and problems first. Each file is read under a size cap, parsed and
 * checked by itself, then all tables are checked together and the problems go to the game's log.
 */
#include "content/content_tables.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include "content/alphabet.h"
#include "content/table_check.h"
#include "core/app_config.h"
#include "core/language_records.h"
#include "platform/bounded_read.h"

namespace content {

namespace {

namespace fs = std::filesystem;

// Empty fields are kept, so positions hold and trailing tabs count: two tabs always make three
// fields. Even an empty line yields one field, so the first can be read without a check.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// The whole text must be the number: "12" passes, while "12a", "+3", " 3" and an empty field fail.
// After "12a" out already holds 12, so it means nothing when the result is false.
bool toInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

const WordLine* LanguageTable::word(int letter, int slot) const {
  for (const WordLine& w : words)
    if (w.letter == letter && w.slot == slot) return &w;
  return nullptr;
}

LanguageTable parseTable(const std::string& text, std::vector<std::string>& problems) {
  LanguageTable table;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // getline leaves the carriage return of a Windows line ending, which would cling to the last
    // field and make a blank line look filled.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;  // blank lines and notes
    const auto f = splitTabs(line);
    const std::string where = "line " + std::to_string(number) + ": ";
    if (f[0] == "letter" && f.size() == 6) {
      LetterLine l{0, f[2], f[3], f[4], f[5]};
      if (toInt(f[1], l.index))
        table.letters.push_back(std::move(l));
      else
        problems.push_back(where + "letter index is not a number");
    } else if (f[0] == "word" && f.size() >= 7 && f.size() <= 9) {
      // The last two fields are optional: 7 fields leave both empty, 8 fill the first of them.
      WordLine w{0, 0, f[3], f[4], f[5], f[6], f.size() > 7 ? f[7] : "", f.size() > 8 ? f[8] : ""};
      if (toInt(f[1], w.letter) && toInt(f[2], w.slot))
        table.words.push_back(std::move(w));
      else
        problems.push_back(where + "word letter or slot is not a number");
    } else {
      problems.push_back(where + "neither a letter line of 6 fields nor a word line of 7 to 9");
    }
  }
  return table;
}

ContentTables::ContentTables(engine::Game& game) : game_(game) { load(defaultTablesDir(game)); }

void ContentTables::load(const std::string& dir) {
  dir_ = dir;
  tables_.clear();
  problems_.clear();
  for (const auto& p : core::languageRecords(game_).problems()) problems_.push_back(p);
  for (const core::LanguageRecord& record : core::languageRecords(game_).all()) {
    const std::string& code = record.code;
    const std::string file = code + ".tsv";
    // A language added from a folder of its own brings its table beside its record.
    std::error_code ec;
    const fs::path own = fs::path(record.folder) / file;
    // Testing the folder first matters: with an empty one, own would be a bare file name looked up
    // in the working directory.
    const fs::path path = !record.folder.empty() && fs::exists(own, ec) ? own : fs::path(dir) / file;
    const auto text = platform::readRegularFile(path, platform::kContentTableCap);
    if (!text.bytes) {
      problems_.push_back(file + ": " + text.error + " in " + dir);
      // An unreadable file still leaves an empty table under its code, and checkPool receives it
      // with the others.
      tables_[code] = {};
      continue;
    }
    std::vector<std::string> found;
    tables_[code] = parseTable(*text.bytes, found);
    for (auto& p : checkTable(game_, code, tables_[code])) found.push_back(std::move(p));
    for (auto& p : found) problems_.push_back(file + ": " + p);
  }
  for (auto& p : checkPool(tables_)) problems_.push_back(std::move(p));
  for (const auto& p : problems_) game_.log().line("content table " + p);
}

// An unknown code gets a shared empty table, static so that the returned reference stays valid.
const LanguageTable& ContentTables::table(const std::string& code) const {
  static const LanguageTable kEmpty;
  auto it = tables_.find(code);
  return it == tables_.end() ? kEmpty : it->second;
}

// The content directory counts only if it holds tables/en.tsv; otherwise the source tree's assets
// are used.
std::string defaultTablesDir(engine::Game& game) {
  const std::string& contentDir = game.service<core::AppConfig>().contentDir;
  std::error_code ec;
  if (!contentDir.empty() && fs::exists(fs::path(contentDir) / "tables" / "en.tsv", ec))
    return (fs::path(contentDir) / "tables").string();
  return (fs::path(ABC_SOURCE_DIR) / "assets" / "content").string();
}

}  // namespace content
