// What espeak-ng really says: every item of the pronunciation tables (assets/voice/pronunciation)
// is spoken from the text the bake speaks it from, with the language's baking voice, and its
// phonemes (espeak-ng -x) are compared with the ones the table asks for. One espeak-ng call per
// language, so the whole check stays quick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <unistd.h>

#include "content/content_tables.h"

namespace {

const std::filesystem::path kSource = ABC_SOURCE_DIR;
const std::vector<std::string> kBuiltIn{"en", "es", "ru", "pt"};

// The voice packs: every table of assets/packs but the packs' word tables.
std::vector<std::string> packCodes() {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(kSource / "assets" / "packs")) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".tsv" && stem.find('_') == std::string::npos) out.push_back(stem);
  }
  std::sort(out.begin(), out.end());
  return out;
}
const std::vector<std::string> kPacks = packCodes();
// Spoken between two items, so their phonemes can be told apart; no item says it.
const char* kSeparator = "1234";

bool isPack(const std::string& code) { return std::find(kPacks.begin(), kPacks.end(), code) != kPacks.end(); }

// The lines of a tab-separated file, comments and blank lines left out, each split at its tabs.
std::vector<std::vector<std::string>> rows(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream s(line);
    for (std::string f; std::getline(s, f, '\t');) fields.push_back(f);
    out.push_back(fields);
  }
  return out;
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every sound of a language with the text the bake speaks it from.
std::map<std::string, std::string> spokenTexts(const std::string& code) {
  std::map<std::string, std::string> out;
  const auto prompts = isPack(code) ? kSource / "assets" / "packs" / (code + ".tsv")
                                    : kSource / "assets" / "voice" / (code + ".tsv");
  for (const auto& r : rows(prompts))
    if (r.size() >= 2) out[r[0]] = r[1];
  const auto table = isPack(code) ? kSource / "assets" / "packs" / (code + "_words.tsv")
                                  : kSource / "assets" / "content" / (code + ".tsv");
  std::vector<std::string> problems;
  const auto parsed = content::parseTable(readAll(table), problems);
  for (const auto& l : parsed.letters) out[l.sound] = l.spoken;
  for (const auto& w : parsed.words) out[w.sound] = w.said.empty() ? w.word : w.said;
  return out;
}

std::string bakingVoice(const std::string& code) {
  for (const auto& r : rows(kSource / "assets" / "voice" / "voices.tsv"))
    if (r.size() >= 2 && r[0] == code) return r[1];
  return "";
}

struct Item {
  std::string code, name, phonemes;
};

void PrintTo(const Item& item, std::ostream* os) { *os << item.code << " " << item.name << " [" << item.phonemes << "]"; }

std::vector<Item> tableItems() {
  std::vector<Item> out;
  std::vector<std::string> codes = kBuiltIn;
  codes.insert(codes.end(), kPacks.begin(), kPacks.end());
  for (const auto& code : codes)
    for (const auto& r : rows(kSource / "assets" / "voice" / "pronunciation" / (code + ".tsv")))
      out.push_back({code, r.at(0), r.size() > 1 ? r[1] : ""});
  return out;
}

std::string run(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
  return out;
}

bool haveEspeak() { return run("command -v espeak-ng").find("espeak-ng") != std::string::npos; }

// The phonemes espeak-ng gives each text, in one call: read from standard input line by line, with
// the separator between the items; the clauses of one item (split at its commas) joined by " | ".
std::vector<std::string> phonemesOf(const std::string& voice, const std::vector<std::string>& texts) {
  // Named for this process: the cases of one language may run in processes of their own at once.
  const auto file = std::filesystem::temp_directory_path() /
                    ("abc_pronunciation_" + std::to_string(getpid()) + "_" + voice + ".txt");
  {
    std::ofstream out(file);
    out << kSeparator << "\n";
    for (const auto& t : texts) out << t << "\n" << kSeparator << "\n";
  }
  std::stringstream said(run("espeak-ng -q -x -v '" + voice + "' < '" + file.string() + "'"));
  std::filesystem::remove(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(said, line);) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    while (!line.empty() && line.front() == ' ') line.erase(0, 1);
    if (!line.empty()) lines.push_back(line);
  }
  std::vector<std::string> out;
  if (lines.empty()) return out;
  const std::string separator = lines.front();
  std::string current;
  bool open = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] == separator) {
      if (open) out.push_back(current);
      current.clear();
      open = false;
    } else {
      current += (open ? " | " : "") + lines[i];
      open = true;
    }
  }
  return out;
}

// What espeak-ng says for every item of one language, by sound name (computed once per language).
const std::map<std::string, std::string>& saidIn(const std::string& code) {
  static std::map<std::string, std::map<std::string, std::string>> cache;
  if (auto it = cache.find(code); it != cache.end()) return it->second;
  auto& said = cache[code];
  const auto texts = spokenTexts(code);
  std::vector<std::string> names, spoken;
  for (const auto& item : tableItems())
    if (item.code == code && texts.count(item.name)) names.push_back(item.name), spoken.push_back(texts.at(item.name));
  const auto phonemes = phonemesOf(bakingVoice(code), spoken);
  for (std::size_t i = 0; i < names.size(); ++i) said[names[i]] = i < phonemes.size() ? phonemes[i] : "(nothing)";
  return said;
}

class Pronunciation : public ::testing::TestWithParam<Item> {};

TEST_P(Pronunciation, EspeakSaysWhatTheTableAsks) {
  const Item& item = GetParam();
  const auto texts = spokenTexts(item.code);
  ASSERT_TRUE(texts.count(item.name)) << item.name << " is not a sound of " << item.code;
  ASSERT_FALSE(item.phonemes.empty()) << item.name << " has no phonemes";
  if (!haveEspeak()) GTEST_SKIP() << "espeak-ng is not installed (scripts/deps installs it)";
  ASSERT_FALSE(bakingVoice(item.code).empty()) << "no voice for " << item.code;
  EXPECT_EQ(saidIn(item.code).at(item.name), item.phonemes) << item.code << " " << item.name << ": \""
                                                            << texts.at(item.name) << "\"";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Pronunciation, ::testing::ValuesIn(tableItems()),
                         [](const ::testing::TestParamInfo<Item>& info) {
                           std::string name = info.param.code + "_" + info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// Every language has a table, and each names a sound once.
TEST(PronunciationTables, OnePerLanguageEachSoundOnce) {
  std::vector<std::string> codes = kBuiltIn;
  codes.insert(codes.end(), kPacks.begin(), kPacks.end());
  for (const auto& code : codes) {
    SCOPED_TRACE(code);
    const auto file = kSource / "assets" / "voice" / "pronunciation" / (code + ".tsv");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::set<std::string> names;
    for (const auto& r : rows(file)) EXPECT_TRUE(names.insert(r.at(0)).second) << r.at(0) << " twice";
    EXPECT_GE(names.size(), 5u);
  }
}

// The separator splits the items even where an item has clauses of its own or none at all.
TEST(PronunciationTables, ItemsAreToldApartInOneCall) {
  if (!haveEspeak()) GTEST_SKIP() << "espeak-ng is not installed";
  const auto said = phonemesOf("en-us", {"one, two", "three", "four!"});
  ASSERT_EQ(said.size(), 3u) << ::testing::PrintToString(said);
  EXPECT_NE(said[0].find(" | "), std::string::npos) << said[0];
  EXPECT_EQ(said[1].find(" | "), std::string::npos) << said[1];
}

}  // namespace
