// The voice packs' tables: every prompt the game speaks and every letter name of the alphabet a
// pack shows, each once, each a plain file name, each language offered by the server tree; and
// the packs' words, which start with their letters, under the same file names in every pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "audio/prompts.h"
#include "content/content_tables.h"
#include "content/pictures.h"
#include "languages/packs/pack_format.h"

#include "tests/support/test_game.h"

namespace {

std::vector<std::pair<std::string, std::string>> lines(const std::filesystem::path& file) {
  std::vector<std::pair<std::string, std::string>> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    out.emplace_back(line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1));
  }
  return out;
}

TEST(PackTables, EveryPromptAndLetterOnceWithPlainNames) {
  const std::filesystem::path dir = std::filesystem::path(ABC_SOURCE_DIR) / "assets" / "packs";
  std::set<std::string> offered;
  for (const auto& [number, rest] : lines(std::filesystem::path(ABC_SOURCE_DIR) / "server" / "languages.tsv"))
    offered.insert(rest.substr(rest.find('\t') + 1));
  int packs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string code = entry.path().stem().string();
    if (code.find('_') != std::string::npos) continue;  // a pack's words
    SCOPED_TRACE(code);
    ++packs;
    EXPECT_TRUE(offered.count(code)) << "the server offers every pack";
    std::set<std::string> want(audio::promptIds().begin(), audio::promptIds().end());
    for (int n = 1; n <= 26; ++n) want.insert("letter_" + std::to_string(n));
    std::set<std::string> have;
    for (const auto& [stem, text] : lines(entry.path())) {
      EXPECT_TRUE(have.insert(stem).second) << stem << " twice";
      EXPECT_FALSE(text.empty()) << stem;
      EXPECT_TRUE(languages::safePathPart(stem + ".ogg")) << stem;
    }
    EXPECT_EQ(have, want);
    EXPECT_LE(have.size(), languages::kMaxPackFiles);
  }
  EXPECT_EQ(packs, 3) << "French, German and Italian";
}

// The first letter of a word, lower case, its accent or ligature left out.
std::string firstLetter(const std::string& word) {
  static const std::vector<std::pair<std::string, char>> folded{
      {"É", 'e'}, {"é", 'e'}, {"È", 'e'}, {"è", 'e'}, {"Î", 'i'}, {"î", 'i'}, {"Œ", 'o'},
      {"œ", 'o'}, {"Ü", 'u'}, {"ü", 'u'}, {"Ä", 'a'}, {"ä", 'a'}, {"Ö", 'o'}, {"ö", 'o'}};
  for (const auto& [from, to] : folded)
    if (word.rfind(from, 0) == 0) return std::string(1, to);
  return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(word[0]))));
}

TEST(PackTables, EveryLetterHasItsWordsStartingWithItAndEachPictureOnce) {
  testing_support::TestGame t;
  const std::filesystem::path dir = std::filesystem::path(ABC_SOURCE_DIR) / "assets" / "packs";
  std::set<std::string> firstPackNames;
  for (const char* code : {"fr", "de", "it"}) {
    SCOPED_TRACE(code);
    std::ifstream in(dir / (std::string(code) + "_words.tsv"));
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    const auto table = content::parseTable(text.str(), problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::set<std::string> pictures, sounds;
    for (int letter = 1; letter <= 26; ++letter)
      for (int slot = 1; slot <= content::getLetterPicturesNumber(t.game(), "en", letter); ++slot) {
        const auto* w = table.word(letter, slot);
        ASSERT_TRUE(w) << "letter " << letter << " slot " << slot;
        EXPECT_EQ(firstLetter(w->word), std::string(1, static_cast<char>('a' + letter - 1))) << w->word;
        EXPECT_TRUE(pictures.insert(w->sprite).second) << w->sprite;
        EXPECT_TRUE(sounds.insert(w->sound).second) << w->sound;
        EXPECT_TRUE(languages::safePathPart(w->sound + ".ogg") && languages::safePathPart(w->sprite + ".png"));
      }
    EXPECT_EQ(table.words.size(), 76u) << "the English numbers of pictures";
    // One file list serves every language of a list reply, so every pack holds the same names.
    std::set<std::string> names = pictures;
    names.insert(sounds.begin(), sounds.end());
    if (firstPackNames.empty()) firstPackNames = names;
    EXPECT_EQ(names, firstPackNames);
  }
}

}  // namespace
