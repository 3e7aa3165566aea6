// The content tables as shipped, and the checks that guard them against slips.
#include "content/content_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "content/alphabet.h"
#include "content/pictures.h"
#include "content/table_check.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;
// Each code is also the base name of a table file, so "en" stands for en.tsv.
const char* const kCodes[] = {"en", "es", "ru", "pt"};

// Reads a table straight from the source tree, apart from the game's own loading, so that tests
// can alter the text first. Binary mode keeps line endings and UTF-8 bytes as they are in the
// file. A file that can't be opened gives an empty string.
std::string shippedText(const std::string& code) {
  std::ifstream in(std::string(ABC_SOURCE_DIR) + "/assets/content/" + code + ".tsv", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Puts each problem on its own line. No problems give an empty string, so a comparison with ""
// both checks that the list is empty and prints its contents on failure.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// Runs on the tables the game has loaded itself. The size comparison ties each file to the
// alphabet in the language records, so a letter added to one of them has to be added to the other.
TEST(ContentTables, ShippedTablesHaveNoProblems) {
  TestGame t;
  const auto& tables = t->service<content::ContentTables>();
  EXPECT_EQ(joined(tables.problems()), "");
  for (const char* code : kCodes) {
    EXPECT_EQ(static_cast<int>(tables.table(code).letters.size()), content::getAlphabetSize(t.game(), code)) << code;
  }
}

TEST(ContentTables, WordLinesPerLetterMatchThePictureCounts) {
  TestGame t;
  for (const char* code : kCodes) {
    const auto& table = t->service<content::ContentTables>().table(code);
    // Reading a letter that has no word lines through operator[] gives 0, so it shows as a wrong
    // count and not as an error.
    std::map<int, int> perLetter;
    for (const auto& w : table.words) ++perLetter[w.letter];
    for (int letter = 1; letter <= content::getAlphabetSize(t.game(), code); ++letter)
      EXPECT_EQ(perLetter[letter], content::getLetterPicturesNumber(t.game(), code, letter)) << code << " " << letter;
  }
}

// The tables repeat what the alphabet code works out for itself, and the two must agree. The label
// is the upper and lower forms put together: "A" and "a" must give "Aa".
TEST(ContentTables, LetterLinesNameTheLetterSounds) {
  TestGame t;
  for (const char* code : kCodes)
    for (const auto& l : t->service<content::ContentTables>().table(code).letters) {
      EXPECT_EQ(l.sound, content::getLetterSound(t.game(), code, l.index)) << code;
      EXPECT_EQ(l.upper + l.lower, content::getLetterEvent(t.game(), code, l.index)) << code;
    }
}

// The words for letters 28, 29 and 30 hold their letter further inside, unlike those of other
// letters, which begin with it. The search is over UTF-8 bytes, which is sound because the sign is
// a complete encoded character.
TEST(ContentTables, RussianSignLettersHoldTheirLetterInsideTheWord) {
  TestGame t;
  const auto& ru = t->service<content::ContentTables>().table("ru");
  const std::pair<int, std::string> signs[] = {{28, "ъ"}, {29, "ы"}, {30, "ь"}};
  for (const auto& [letter, sign] : signs)
    for (int slot = 1; slot <= 3; ++slot) {
      const auto* w = ru.word(letter, slot);
      // The look-up gives a null pointer for a cell that isn't there, so the test has to stop
      // before w is used.
      ASSERT_NE(w, nullptr);
      EXPECT_NE(w->word.find(sign), std::string::npos) << w->word;
      EXPECT_FALSE(w->word.starts_with(sign)) << w->word;
    }
}

// A table with one slip, and what the checks must say about it.
struct Slip {
  const char* name;
  const char* code;
  // Takes the shipped text and returns it with the slip made. It works on a copy, so neither the
  // file nor the next case is affected.
  std::function<std::string(std::string)> apply;
  // A part of the message that must appear. An empty string means the change is allowed and must
  // raise no problem at all.
  const char* problem;
};

// Changes the first match only. A pattern that isn't found fails the test, because otherwise the
// case would check an unaltered table. Callers put tabs around a word so that a whole field
// matches, not a piece of a longer one.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string withoutLine(std::string text, const std::string& start) {
  const auto at = text.find(start);
  EXPECT_NE(at, std::string::npos) << start;
  // The length runs from the match to the next newline, and the extra 1 takes the newline too, so
  // no blank line is left behind.
  if (at != std::string::npos) text.erase(at, text.find('\n', at) - at + 1);
  return text;
}

TEST(ContentTables, ChecksCatchEachKindOfSlip) {
  TestGame t;
  using S = std::string;
  // Each row starts from a shipped table, so these cases need updating when the words they quote
  // change. The number 103 comes from the English file: 26 letter lines and 76 word lines make
  // 102, and the appended line is the next. The parameter t of each lambda is the table's text and
  // hides the game of the same name. The Russian rows depend on the excluded pairs: "ель" under
  // letter 6 fails because it holds letter 30, and 6 does not exclude 30.
  const Slip slips[] = {
      {"word of another letter", "en", [](S t) { return replaced(t, "\tapple\t", "\tpear\t"); },
       "letter 1 slot 1: \"pear\" does not start with its letter"},
      {"capital initial still counts", "en", [](S t) { return replaced(t, "\tapple\t", "\tApple\t"); }, ""},
      {"accent on the initial still counts", "es", [](S t) { return replaced(t, "\tavión\t", "\tÁvila\t"); }, ""},
      {"Ñ is not N", "es", [](S t) { return replaced(t, "\tnaranja\t", "\tñandú\t"); },
       "letter 14 slot 1: \"ñandú\" does not start with its letter"},
      {"Ё is not Е", "ru", [](S t) { return replaced(t, "\tенот\t", "\tёнот\t"); },
       "letter 6 slot 1: \"ёнот\" does not start with its letter"},
      {"missing cell", "en", [](S t) { return withoutLine(t, "word\t24\t1\t"); }, "letter 24 slot 1: missing"},
      {"slot beyond the letter's pictures", "en",
       [](S t) { return t + "word\t24\t2\tx\ten_x2\tspr_picture_en_24_2\t1f4a5\n"; },
       "letter 24 slot 2: no such picture slot"},
      {"cell listed twice", "en", [](S t) { return t + "word\t1\t1\tant\ten_ant2\tspr_picture_en_1_1\t1f34e\n"; },
       "letter 1 slot 1: listed twice"},
      {"upper-case Twemoji code", "en", [](S t) { return replaced(t, "\t1f34e", "\t1F34E"); },
       "\"1F34E\" is not a Twemoji code"},
      {"sound without its language", "en", [](S t) { return replaced(t, "\ten_apple\t", "\tapple\t"); },
       "sound \"apple\" is not en_{key word}"},
      {"sound used twice", "en", [](S t) { return replaced(t, "\ten_ant\t", "\ten_apple\t"); },
       "sound \"en_apple\" is used twice"},
      {"word sound named like a letter", "en", [](S t) { return replaced(t, "\ten_ant\t", "\ten_a\t"); },
       "sound \"en_a\" is used twice"},
      {"English picture off its rule", "en",
       [](S t) { return replaced(t, "spr_picture_en_5_4", "spr_picture_en_5_1"); },
       "English picture \"spr_picture_en_5_1\" should be \"spr_picture_en_5_4\""},
      {"picture twice in one language", "es",
       [](S t) { return replaced(t, "spr_picture_en_1_3\t2708", "spr_picture_en_14_3\t1faa1"); },
       "picture \"spr_picture_en_14_3\" is used twice"},
      {"not a picture name", "pt", [](S t) { return replaced(t, "spr_picture_pt_8\t", "spr_picture_pt_8_\t"); },
       "\"spr_picture_pt_8_\" is not a picture sprite name"},
      {"letter sound renamed", "en", [](S t) { return replaced(t, "\ten_a\tA", "\ten_aa\tA"); },
       "letter 1: sound \"en_aa\" should be \"en_a\""},
      {"letter misspelt", "es", [](S t) { return replaced(t, "letter\t15\tÑ\tñ", "letter\t15\tN\tn"); },
       "letter 15: is written \"Nn\", the alphabet has \"Ññ\""},
      {"letter missing", "pt", [](S t) { return withoutLine(t, "letter\t23\t"); }, "letter 23: missing"},
      {"silent letter", "en", [](S t) { return replaced(t, "\ten_b\tB", "\ten_b\t"); }, "letter 2: has no spoken text"},
      {"line with a field too few", "en", [](S t) { return t + "word\t1\t1\tapple\n"; },
       "line 103: neither a letter line of 6 fields nor a word line of 7"},
      {"index that is not a number", "en", [](S t) { return t + "letter\tone\tA\ta\ten_a\tA\n"; },
       "line 103: letter index is not a number"},
      {"soft sign inside a letter that does not exclude it", "ru",
       [](S t) { return replaced(t, "\tенот\t", "\tель\t"); },
       "letter 6 slot 1: \"ель\" holds letter 30, which does not exclude letter 6"},
      {"sign word that would fit a letter without the pair", "ru",
       [](S t) { return replaced(t, "\tобъятия\t", "\tподъезд\t"); },
       "letter 28 slot 1: \"подъезд\" would also fit letter 17, which does not exclude letter 28"},
      {"sign word holding another sign", "ru", [](S t) { return replaced(t, "\tмыло\t", "\tмышь\t"); },
       "letter 29 slot 2: \"мышь\" holds letter 30, which does not exclude letter 29"},
      {"sign word without its sign", "ru", [](S t) { return replaced(t, "\tотъезд\t", "\tотезд\t"); },
       "letter 28 slot 3: \"отезд\" does not hold its letter"},
      {"an empty spoken field and a stand-in note", "ru",
       [](S t) { return replaced(t, "\tru_fox\tspr_picture_es_27_3\t1f98a\t[[l;is'a]]", "\tru_fox\tspr_picture_es_27_3\t1f98a\t\tdog"); },
       ""},
      {"phonemes left open", "ru", [](S t) { return replaced(t, "[[l;is'a]]", "[[l;is'a"); },
       "letter 13 slot 3: what the voice says, \"[[l;is'a\", leaves its phonemes' [[ ]] unclosed"},
      {"a field too many", "en", [](S t) { return t + "word\t1\t1\tapple\ten_apple\tspr_picture_en_1_1\t1f34e\t\t\tx\n"; },
       "neither a letter line of 6 fields nor a word line of 7 to 9"},
      {"a drawn picture's name reaching out", "es",
       [](S t) { return replaced(t, "drawn:xylophone", "drawn:../xylophone"); },
       "\"drawn:../xylophone\" is not a Twemoji code or picture source"},
      {"notes, blank lines and CRLF are fine", "en",
       [](S t) { return "# note\n\n" + replaced(t, "\ten_a\tA\n", "\ten_a\tA\r\n"); }, ""},
  };
  for (const Slip& s : slips) {
    SCOPED_TRACE(s.name);
    std::vector<std::string> problems;
    // Parsing adds its problems to the list and the table check returns its own. Both are
    // gathered, so a row can expect a message from either stage.
    const auto table = content::parseTable(s.apply(shippedText(s.code)), problems);
    for (auto& p : content::checkTable(t.game(), s.code, table)) problems.push_back(p);
    const std::string all = joined(problems);
    // An allowed change must leave the list empty. For a real slip a partial match is enough,
    // since one edit can cause further problems: a line with a broken index may also leave its
    // cell missing.
    if (*s.problem == '\0')
      EXPECT_EQ(all, "");
    else
      EXPECT_NE(all.find(s.problem), std::string::npos) << all;
  }
}

// These rules hold across languages, so checkPool gets all the tables at once. A sprite shared by
// several languages must have the same Twemoji code and the same key word in each, and one code
// may not be shown by two sprites.
TEST(ContentTables, OnePictureShowsOneTwemojiUnderOneKeyWordEverywhere) {
  // Parse problems are dropped here because ShippedTablesHaveNoProblems already covers them.
  std::vector<std::string> ignored;
  std::map<std::string, content::LanguageTable> tables;
  for (const char* code : kCodes) tables[code] = content::parseTable(shippedText(code), ignored);
  EXPECT_EQ(joined(content::checkPool(tables)), "");

  // Each variant is a full copy of the shipped tables, so it holds one slip and the others don't
  // see it. The edits count on the first Spanish word using spr_picture_en_14_3.
  auto otherTwemoji = tables;
  otherTwemoji["es"].words[0].twemoji = "1f9f5";  // the needle of English N, shown as thread
  EXPECT_NE(joined(content::checkPool(otherTwemoji)).find("\"spr_picture_en_14_3\" shows 1f9f5 but 1faa1"),
            std::string::npos);

  auto otherKeyword = tables;
  // The key word is the sound's name without its language prefix: "es_pin" gives "pin", which
  // clashes with "needle" for the same sprite.
  otherKeyword["es"].words[0].sound = "es_pin";
  EXPECT_NE(joined(content::checkPool(otherKeyword)).find("is called pin but needle"), std::string::npos);

  auto twoSprites = tables;
  twoSprites["pt"].words[0].twemoji = "1faa1";  // a second sprite for the needle
  EXPECT_NE(joined(content::checkPool(twoSprites)).find("1faa1 is baked as \"spr_picture_en_14_3\" already"),
            std::string::npos);
}

// A code is lower-case hexadecimal without leading zeros, with single dashes between its parts.
// The value must be a Unicode character: 110000 is past the last one, 10ffff, and d800 is a
// surrogate. A closing fe0f is refused in "1f34e-fe0f" but accepted in the sequence joined by
// 200d.
TEST(ContentTables, TwemojiCodes) {
  for (const char* good : {"1f34e", "1f1ea-1f1f8", "31-20e3", "1f469-200d-2695-fe0f", "a9", "2764"})
    EXPECT_TRUE(content::isTwemojiCode(good)) << good;
  for (const char* bad : {"", "1F34E", "1f34e-", "-1f34e", "01f34e", "1f34e--1f34f", "1f34e-fe0f", "110000", "d800",
                          "1f34g", "1f34e 1f34f", "1234567", "u+1f34e"})
    EXPECT_FALSE(content::isTwemojiCode(bad)) << bad;
}

// A source is one to four layers joined by "+", each a Twemoji code or "drawn:" and a plain
// lower-case name. A layer may end in "@" and exactly three numbers, which can be negative or have
// decimals, though "1." without a digit after the point fails. Slashes and dots in a name are
// refused, so it can't lead to another directory.
TEST(ContentTables, PictureSources) {
  for (const char* good : {"1f34e", "drawn:xylophone", "drawn:yogurt_cup+1f353@0.42,10.4,16", "1f469@0.85,2.7,6+1f451",
                           "1f36a@1,-3,-0.5", "31-20e3+31-20e3+31-20e3+31-20e3"})
    EXPECT_TRUE(content::isPictureSource(good)) << good;
  for (const char* bad : {"", "+", "1f34e+", "drawn:", "drawn:../secret", "drawn:Xylo", "drawn:a/b", "1f34e@1,2",
                          "1f34e@1,2,3,4", "1f34e@a,2,3", "1f34e@1.,2,3", "1f34e@,2,3", "1F34E+1f34e",
                          "1f34e+1f34e+1f34e+1f34e+1f34e", "art:xylophone", "1f34e @1,2,3"})
    EXPECT_FALSE(content::isPictureSource(bad)) << bad;
}

// English, Spanish and Russian names carry a letter and a slot, while Portuguese names have a
// single number, where 8 is accepted and 9 is not. Leading zeros and extra parts are refused. The
// check needs only the language records, so no game is started.
TEST(ContentTables, PictureSpriteNames) {
  const core::LanguageRecords records = testing_support::builtInRecords();
  for (const char* good : {"spr_picture_en_1_1", "spr_picture_es_22_1", "spr_picture_ru_33_3", "spr_picture_pt_8"})
    EXPECT_TRUE(content::isPictureSpriteName(records, good)) << good;
  for (const char* bad : {"spr_picture_fr_1_1", "spr_picture_en_1", "spr_picture_en_1_", "spr_picture_en_01_1",
                          "spr_picture_en_1_1_1", "spr_letter_en_1_1", "spr_picture_pt_9", "spr_picture_en_a_1"})
    EXPECT_FALSE(content::isPictureSpriteName(records, bad)) << bad;
}

TEST(ContentTables, MissingTablesAreLoggedAndLeaveEveryCellEmpty) {
  TestGame t;
  const auto dir = testing_support::freshDirectory("no_tables");
  auto& tables = t->service<content::ContentTables>();
  // Loading again replaces the tables the game already had. The empty answers below show that no
  // shipped words are left over.
  tables.load(dir.string());
  EXPECT_NE(joined(tables.problems()).find("es.tsv: missing"), std::string::npos);
  EXPECT_NE(joined(tables.problems()).find("en.tsv: missing"), std::string::npos);
  EXPECT_EQ(content::getPictureSound(t.game(), "en", 1, 1), "");
  EXPECT_EQ(content::getPictureSprite(t.game(), "ru", 1, 1), "");
  // The English sprites and the letters do not depend on the files.
  EXPECT_EQ(content::getPictureSprite(t.game(), "en", 1, 1), "spr_picture_en_1_1");
  EXPECT_EQ(content::getLetterSound(t.game(), "en", 1), "en_a");
}

// The index "x" makes the parser drop that one line, so letter 1 slot 2 is reported missing and
// has no sound, while slot 1 from the line before still answers.
TEST(ContentTables, ABrokenLineIsSkippedAndTheRestServes) {
  TestGame t;
  const auto dir = testing_support::freshDirectory("broken_table");
  // All four files are written, because load expects each of them in the directory.
  for (const char* code : kCodes) {
    std::string text = shippedText(code);
    // The code is turned into a std::string because comparing two char pointers would compare
    // addresses, not text.
    if (std::string(code) == "en") text = replaced(text, "word\t1\t2\tant\t", "word\tx\t2\tant\t");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before load reads it.
    std::ofstream(dir / (std::string(code) + ".tsv"), std::ios::binary) << text;
  }
  auto& tables = t->service<content::ContentTables>();
  tables.load(dir.string());
  EXPECT_NE(joined(tables.problems()).find("en.tsv: letter 1 slot 2: missing"), std::string::npos);
  EXPECT_EQ(content::getPictureSound(t.game(), "en", 1, 2), "");
  EXPECT_EQ(content::getPictureSound(t.game(), "en", 1, 1), "en_apple");
}

}  // namespace
