// The content tables of the built-in alphabets: for every letter its spoken name, for every picture
// slot its word, word sound, picture sprite and picture source, and how the word is said when the voice
// needs help. One tab-separated file per language,
// "{code}.tsv", read when the game starts (see assets/content/README.md for the format).
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"

namespace content {

struct LetterLine {
  int index = 0;
  std::string upper, lower, sound, spoken;
};

struct WordLine {
  int letter = 0, slot = 0;
  std::string word, sound, sprite;
  std::string twemoji;   // the picture's source: a Twemoji code, a drawn picture or parts laid together
  std::string said;      // what the voice says in place of the word (phonemes in [[ ]]); empty: the word
  std::string standsIn;  // what the picture really shows when it only stands in for the word; empty: the word
};

struct LanguageTable {
  std::vector<LetterLine> letters;  // in file order
  std::vector<WordLine> words;      // in file order
  const WordLine* word(int letter, int slot) const;
};

// Parses one table; lines that do not fit the format are skipped and described in problems.
LanguageTable parseTable(const std::string& text, std::vector<std::string>& problems);

// The loaded tables (a service of the game). Made on first use from the first folder that holds
// them: {content dir}/tables, then the source tree's assets/content.
class ContentTables {
 public:
  explicit ContentTables(engine::Game& game);
  // Reads every built-in language's table from dir, checks it and logs each problem once.
  void load(const std::string& dir);
  const std::string& dir() const { return dir_; }
  // An empty table for a language without one.
  const LanguageTable& table(const std::string& code) const;
  // Everything wrong with the loaded tables, each problem starting with "{code}.tsv".
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  engine::Game& game_;
  std::string dir_;
  std::map<std::string, LanguageTable> tables_;
  std::vector<std::string> problems_;
};

// The folder the tables are read from when none is given.
std::string defaultTablesDir(engine::Game& game);

}  // namespace content
