// The voice packs' tables: every prompt the game speaks and every letter name of the alphabet a
// pack shows, each once, each a plain file name, each language offered by the server tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "audio/prompts.h"
#include "languages/pack_format.h"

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

}  // namespace
