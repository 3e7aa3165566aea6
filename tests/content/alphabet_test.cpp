// The four alphabets: sizes, labels, letter art and letter sounds.
#include "content/alphabet.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/test_game.h"

namespace {

using content::getLetter;

// The alphabets as a game reads them from its records.
class Alphabet : public testing::Test {
 protected:
  // gtest builds a new fixture for each TEST_F, so every test gets its own game. This member has
  // to stay above g, because members are initialised in declaration order and g is bound to what
  // t.game() returns.
  testing_support::TestGame t;
  engine::Game& g = t.game();
};

// The expected answers for one language code. The rows for "fr" and "de" pin the fallback: a code
// without its own alphabet gets number 0 and size 26, the same as English, and only the local flag
// tells it apart.
struct LanguageCase {
  const char* code;
  int number;
  const char* lang;
  int size;
  bool local;
};

TEST_F(Alphabet, LanguagesByCode) {
  const LanguageCase cases[] = {
      {"en", 0, "En", 26, true}, {"es", 1, "Es", 27, true},  {"ru", 2, "Ru", 33, true},
      {"pt", 3, "Pt", 23, true}, {"fr", 0, "Fr", 26, false}, {"de", 0, "De", 26, false},
  };
  for (const auto& c : cases) {
    // The code is attached to any failure below, since the four expectations are the same for
    // every row.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(content::get_lng_numb(g, c.code), c.number);
    EXPECT_EQ(content::Lang(c.code), c.lang);
    EXPECT_EQ(content::getAlphabetSize(g, c.code), c.size);
    EXPECT_EQ(content::is_local_lng(g, c.code), c.local);
  }
}

// Lang keeps at most two characters and changes only the first: "pt-br" is cut to "Pt", while "eN"
// becomes "EN" because the second character is left as it came. One character or none is accepted
// too.
TEST_F(Alphabet, LangUpperCasesOnlyTheFirstOfTwoCharacters) {
  EXPECT_EQ(content::Lang("pt"), "Pt");
  EXPECT_EQ(content::Lang("eN"), "EN");
  EXPECT_EQ(content::Lang("pt-br"), "Pt");
  EXPECT_EQ(content::Lang("x"), "X");
  EXPECT_EQ(content::Lang(""), "");
}

// The two look-ups treat case differently. "RU" is local, yet get_lng_numb matches the exact code
// and falls back to 0, so a caller must pass lower-case codes to get 2 for Russian. A part of a
// code, such as "r", is not local either.
TEST_F(Alphabet, LocalLanguageIgnoresCaseButNumbersDoNot) {
  EXPECT_TRUE(content::is_local_lng(g, "RU"));
  EXPECT_TRUE(content::is_local_lng(g, "Pt"));
  EXPECT_FALSE(content::is_local_lng(g, "r"));
  EXPECT_FALSE(content::is_local_lng(g, ""));
  EXPECT_EQ(content::get_lng_numb(g, "RU"), 0);
  EXPECT_FALSE(content::isBuiltIn(g, "RU"));
}

// Joins the labels of indexes 1 to the alphabet's size, each followed by a space. That is why the
// expected strings end in a space.
std::string allLabels(engine::Game& g, const std::string& code) {
  std::string out;
  for (int i = 1; i <= content::getAlphabetSize(g, code); ++i) out += content::getLetterEvent(g, code, i) + " ";
  return out;
}

// Comparing whole alphabets also fixes the order. Spanish has Ñ between N and O, which makes 27
// letters; Portuguese goes without K, W and Y, which makes 23.
TEST_F(Alphabet, LabelsInAlphabetOrder) {
  EXPECT_EQ(allLabels(g, "en"), "Aa Bb Cc Dd Ee Ff Gg Hh Ii Jj Kk Ll Mm Nn Oo Pp Qq Rr Ss Tt Uu Vv Ww Xx Yy Zz ");
  EXPECT_EQ(allLabels(g, "es"), "Aa Bb Cc Dd Ee Ff Gg Hh Ii Jj Kk Ll Mm Nn Ññ Oo Pp Qq Rr Ss Tt Uu Vv Ww Xx Yy Zz ");
  EXPECT_EQ(allLabels(g, "pt"), "Aa Bb Cc Dd Ee Ff Gg Hh Ii Jj Ll Mm Nn Oo Pp Qq Rr Ss Tt Uu Vv Xx Zz ");
  EXPECT_EQ(allLabels(g, "ru"),
            "Аа Бб Вв Гг Дд Ее Ёё Жж Зз Ии Йй Кк Лл Мм Нн Оо Пп Рр Сс Тт Уу Фф Хх Цц Чч Шш Щщ Ъъ Ыы Ьь Ээ Юю Яя ");
}

// Indexes count from 1 within the language's own alphabet, so 11 is L in Portuguese, where K is
// left out. Index 0, an index past the end and an unknown language all give an empty label, even
// though "fr" reports a size of 26.
TEST_F(Alphabet, LabelEdgeCases) {
  EXPECT_EQ(content::getLetterEvent(g, "pt", 11), "Ll");
  EXPECT_EQ(content::getLetterEvent(g, "es", 15), "Ññ");
  EXPECT_EQ(content::getLetterEvent(g, "ru", 7), "Ёё");
  EXPECT_EQ(content::getLetterEvent(g, "fr", 1), "");
  EXPECT_EQ(content::getLetterEvent(g, "en", 0), "");
  EXPECT_EQ(content::getLetterEvent(g, "en", 27), "");
  EXPECT_EQ(content::letterText(g, "es", 15, true), "Ñ");
  EXPECT_EQ(content::letterText(g, "ru", 33, false), "я");
}

// One letter in one case and kind, with the sprite name it must give. An empty name means there is
// no art.
struct ArtCase {
  const char* code;
  int index;
  bool upper;
  int kind;
  const char* sprite;
};

// A sprite name carries the language and index of the alphabet that owns the drawing, which need
// not be those asked for. Portuguese 11 is L, the 12th English letter, so it takes
// spr_letter_en_12. In Russian the two cases are decided separately: upper-case 3 borrows English
// 2, while lower-case 3 has its own drawing. Russian 28, 29 and 30 answer an upper-case request
// with the lower-case sprite. Spanish 15 has its art under number 17.
TEST_F(Alphabet, LetterArtFollowsTheSharingRules) {
  const ArtCase cases[] = {
      {"en", 5, true, content::kOutline, "spr_letter_en_5_uppercase_outline"},
      {"en", 26, false, content::kPouring, "spr_letter_en_26_lowercase_pouring"},
      {"es", 14, true, content::kFull, "spr_letter_en_14_uppercase_full"},
      {"es", 15, true, content::kOutline, "spr_letter_es_17_uppercase_outline"},
      {"es", 15, false, content::kFull, "spr_letter_es_17_lowercase_full"},
      {"es", 16, true, content::kFull, "spr_letter_en_15_uppercase_full"},
      {"es", 27, false, content::kFull, "spr_letter_en_26_lowercase_full"},
      {"pt", 10, true, content::kFull, "spr_letter_en_10_uppercase_full"},
      {"pt", 11, false, content::kFull, "spr_letter_en_12_lowercase_full"},
      {"pt", 21, true, content::kFull, "spr_letter_en_22_uppercase_full"},
      {"pt", 22, true, content::kFull, "spr_letter_en_24_uppercase_full"},
      {"pt", 23, false, content::kPouring, "spr_letter_en_26_lowercase_pouring"},
      {"ru", 1, false, content::kFull, "spr_letter_en_1_lowercase_full"},
      {"ru", 2, true, content::kFull, "spr_letter_ru_2_uppercase_full"},
      {"ru", 3, true, content::kFull, "spr_letter_en_2_uppercase_full"},
      {"ru", 3, false, content::kFull, "spr_letter_ru_3_lowercase_full"},
      {"ru", 6, false, content::kFull, "spr_letter_en_5_lowercase_full"},
      {"ru", 12, true, content::kFull, "spr_letter_en_11_uppercase_full"},
      {"ru", 12, false, content::kFull, "spr_letter_ru_12_lowercase_full"},
      {"ru", 14, true, content::kFull, "spr_letter_en_13_uppercase_full"},
      {"ru", 14, false, content::kFull, "spr_letter_ru_14_lowercase_full"},
      {"ru", 15, true, content::kFull, "spr_letter_en_8_uppercase_full"},
      {"ru", 15, false, content::kFull, "spr_letter_ru_15_lowercase_full"},
      {"ru", 16, false, content::kFull, "spr_letter_en_15_lowercase_full"},
      {"ru", 18, true, content::kFull, "spr_letter_en_16_uppercase_full"},
      {"ru", 19, true, content::kFull, "spr_letter_en_3_uppercase_full"},
      {"ru", 20, true, content::kFull, "spr_letter_en_20_uppercase_full"},
      {"ru", 20, false, content::kFull, "spr_letter_ru_20_lowercase_full"},
      {"ru", 23, false, content::kFull, "spr_letter_en_24_lowercase_full"},
      {"ru", 27, true, content::kFull, "spr_letter_ru_27_uppercase_full"},
      {"ru", 28, true, content::kFull, "spr_letter_ru_28_lowercase_full"},
      {"ru", 29, true, content::kPouring, "spr_letter_ru_29_lowercase_pouring"},
      {"ru", 30, true, content::kOutline, "spr_letter_ru_30_lowercase_outline"},
      {"ru", 31, true, content::kFull, "spr_letter_ru_31_uppercase_full"},
      {"ru", 33, false, content::kFull, "spr_letter_ru_33_lowercase_full"},
      // Nothing for another kind, index or language.
      {"en", 1, true, 0, ""},
      {"en", 1, true, 4, ""},
      {"en", 0, true, content::kFull, ""},
      {"en", 27, true, content::kFull, ""},
      {"pt", 24, true, content::kFull, ""},
      {"ru", 34, true, content::kFull, ""},
      {"fr", 1, true, content::kFull, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.index) + (c.upper ? " upper" : " lower"));
    EXPECT_EQ(getLetter(g, c.code, c.index, c.upper, c.kind), c.sprite);
  }
}

// Walks every letter rather than picked rows, so a gap in the sharing rules shows up. The kind
// loop relies on the kinds being consecutive numbers from kFull to kPouring.
TEST_F(Alphabet, EveryLetterHasArtInEveryKindAndCase) {
  for (const char* code : {"en", "es", "ru", "pt"}) {
    // A new set for each language, because languages may share a drawing but two letters of one
    // alphabet may not.
    std::set<std::string> upper;
    for (int i = 1; i <= content::getAlphabetSize(g, code); ++i) {
      for (int kind = content::kFull; kind <= content::kPouring; ++kind) {
        SCOPED_TRACE(std::string(code) + " " + std::to_string(i));
        const std::string u = getLetter(g, code, i, true, kind), l = getLetter(g, code, i, false, kind);
        // An empty name ends the whole test here, as the checks below would mean nothing without
        // one.
        ASSERT_FALSE(u.empty());
        ASSERT_FALSE(l.empty());
        // Only the lower-case name is checked for its case, since an upper-case request may
        // rightly return lower-case art, as for Russian 28.
        EXPECT_NE(l.find("_lowercase_"), std::string::npos);
        if (kind == content::kFull) {
          // insert reports false in second when the name is already in the set, which means an
          // earlier letter has the same upper-case art.
          EXPECT_TRUE(upper.insert(u).second) << "two letters share " << u;
        }
      }
    }
  }
}

struct SoundCase {
  const char* code;
  int index;
  const char* sound;
};

// Sounds are named after the language's own letter, not after shared art: Portuguese 11 is "pt_l"
// although its sprite is an English one. Ñ needs the name "es_n_special" to stay apart from
// "es_n", and Russian letters go by number.
TEST_F(Alphabet, LetterSounds) {
  const SoundCase cases[] = {
      {"en", 1, "en_a"},
      {"en", 26, "en_z"},
      {"es", 14, "es_n"},
      {"es", 15, "es_n_special"},
      {"es", 16, "es_o"},
      {"es", 27, "es_z"},
      {"pt", 10, "pt_j"},
      {"pt", 11, "pt_l"},
      {"pt", 21, "pt_v"},
      {"pt", 22, "pt_x"},
      {"pt", 23, "pt_z"},
      {"ru", 1, "ru_letter_1"},
      {"ru", 33, "ru_letter_33"},
      {"ru", 34, ""},
      {"en", 0, ""},
      {"en", 27, ""},
      {"fr", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.index));
    EXPECT_EQ(content::getLetterSound(g, c.code, c.index), c.sound);
  }
}

// The set is rebuilt for each language, so names must differ only within one alphabet. Two letters
// without a sound would fail as well, because the second empty name is a repeat.
TEST_F(Alphabet, LetterSoundsAreDistinctWithinALanguage) {
  for (const char* code : {"en", "es", "ru", "pt"}) {
    std::set<std::string> seen;
    for (int i = 1; i <= content::getAlphabetSize(g, code); ++i)
      EXPECT_TRUE(seen.insert(content::getLetterSound(g, code, i)).second) << code << " " << i;
  }
}

}  // namespace
