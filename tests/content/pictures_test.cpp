// Pictures of a letter: counts, random slots, sprite and sound look-ups, Russian excluded pairs.
#include "content/pictures.h"
#include "core/session.h"

#include <gtest/gtest.h>

#include <set>

#include "content/alphabet.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// Three pictures is the usual count, and the rows pick out the letters with fewer: English 24 has
// one, Spanish 18 has two, Spanish 24 and 25 have one each. An unknown language or an index
// outside the alphabet counts 0.
TEST(Pictures, CountsPerLetter) {
  TestGame t;
  struct Case {
    const char* code;
    int letter, pictures;
  } cases[] = {{"en", 24, 1}, {"en", 23, 3}, {"en", 25, 3}, {"en", 1, 3},  {"es", 18, 2}, {"es", 24, 1},
               {"es", 25, 1}, {"es", 15, 3}, {"es", 27, 3}, {"ru", 28, 3}, {"ru", 33, 3}, {"pt", 22, 3},
               {"pt", 23, 3}, {"fr", 1, 0},  {"en", 0, 0},  {"en", 27, 0}, {"pt", 24, 0}, {"ru", 34, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(content::getLetterPicturesNumber(t.game(), c.code, c.letter), c.pictures) << c.code << " " << c.letter;
}

// The totals follow from the counts. English is 25 × 3 + 1 = 76, Spanish 24 × 3 + 2 + 1 + 1 = 76,
// Russian 33 × 3 = 99 and Portuguese 23 × 3 = 69.
TEST(Pictures, WordTotalsPerLanguage) {
  TestGame t;
  const std::pair<const char*, int> totals[] = {{"en", 76}, {"es", 76}, {"ru", 99}, {"pt", 69}};
  for (auto [code, total] : totals) {
    int n = 0;
    for (int i = 1; i <= content::getAlphabetSize(t.game(), code); ++i)
      n += content::getLetterPicturesNumber(t.game(), code, i);
    EXPECT_EQ(n, total) << code;
  }
}

// Collects the different slots seen in 300 draws. With three equally likely slots, the chance of
// missing one is far too small to matter, so the tests can expect the full set and not just a part
// of it.
std::set<int> slotsDrawn(TestGame& t, const char* code, int letter) {
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(content::getLetterRandomPictureIndex(t.game(), code, letter));
  return seen;
}

TEST(Pictures, RandomSlotStaysWithinTheLettersPictures) {
  TestGame t;
  EXPECT_EQ(slotsDrawn(t, "en", 24), (std::set<int>{1}));
  EXPECT_EQ(slotsDrawn(t, "es", 24), (std::set<int>{1}));
  EXPECT_EQ(slotsDrawn(t, "es", 25), (std::set<int>{1}));
  EXPECT_EQ(slotsDrawn(t, "es", 18), (std::set<int>{1, 2}));
  EXPECT_EQ(slotsDrawn(t, "ru", 30), (std::set<int>{1, 2, 3}));
  // A language without pictures still draws slot 1, although its count is 0. A drawn slot is
  // therefore no proof that a picture exists.
  EXPECT_EQ(slotsDrawn(t, "fr", 1), (std::set<int>{1}));
}

// The usual name repeats the letter and slot, so 5,2 gives spr_picture_en_5_2. Some cells point
// elsewhere: 5,1 uses number 4, and 4,1 borrows a Spanish sprite. Slots past the letter's count
// give an empty name, as 24,2 does.
TEST(Pictures, EnglishSpritesByRuleAndRedrawnCells) {
  TestGame t;
  struct Case {
    int letter, slot;
    const char* sprite;
  } cases[] = {{5, 2, "spr_picture_en_5_2"},
               {5, 1, "spr_picture_en_5_4"},
               {1, 1, "spr_picture_en_1_1"},
               {26, 3, "spr_picture_en_26_3"},
               {24, 1, "spr_picture_en_24_1"},
               {3, 3, "spr_picture_en_3_4"},
               {4, 1, "spr_picture_es_22_1"},
               {5, 3, "spr_picture_en_5_5"},
               {7, 2, "spr_picture_en_7_5"},
               {9, 1, "spr_picture_en_9_4"},
               {9, 2, "spr_picture_en_9_5"},
               {15, 3, "spr_picture_es_17_1"},
               {19, 1, "spr_picture_en_19_4"},
               {21, 1, "spr_picture_en_21_5"},
               {21, 3, "spr_picture_en_21_4"},
               {24, 2, ""},
               {1, 0, ""},
               {1, 4, ""},
               {27, 1, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(content::getPictureSprite(t.game(), "en", c.letter, c.slot), c.sprite) << c.letter << "," << c.slot;
}

// Outside English the sprite comes from the table and its name says nothing about the cell:
// Spanish 1,1 shows spr_picture_en_14_3. A cell that doesn't exist gives an empty name.
TEST(Pictures, TableLanguagesLookUpTheirCells) {
  TestGame t;
  EXPECT_EQ(content::getPictureSprite(t.game(), "es", 1, 1), "spr_picture_en_14_3");
  EXPECT_EQ(content::getPictureSprite(t.game(), "pt", 8, 3), "spr_picture_pt_8");
  EXPECT_EQ(content::getPictureSprite(t.game(), "es", 18, 3), "");
  EXPECT_EQ(content::getPictureSprite(t.game(), "es", 24, 2), "");
  EXPECT_EQ(content::getPictureSprite(t.game(), "ru", 34, 1), "");
  EXPECT_EQ(content::getPictureSprite(t.game(), "fr", 1, 1), "");
  for (const char* code : {"es", "ru", "pt"})
    EXPECT_TRUE(content::getPictureSprite(t.game(), code, 1, 3).starts_with("spr_picture_")) << code;
}

TEST(Pictures, SpanishLookUpOfAnEnglishPictureIsLogged) {
  TestGame t;
  // Called for the log line it writes; the sprite name is not needed here.
  content::getPictureSprite(t.game(), "es", 1, 1);
  EXPECT_TRUE(t->log().contains("letter 1 slot 1 spr_picture_en_14_3"));
  // Counting lines before and after shows that the Portuguese and English look-ups write nothing
  // at all to the log.
  const auto before = t->log().lines().size();
  content::getPictureSprite(t.game(), "pt", 1, 1);
  content::getPictureSprite(t.game(), "en", 1, 1);
  EXPECT_EQ(t->log().lines().size(), before);
}

// The picture count, the sound and the written word must agree on which cells exist. Slots 1 to 3
// are tried for every letter, so English 24 must answer for slot 1 and stay empty for 2 and 3.
TEST(Pictures, WordSoundsExistExactlyForExistingCells) {
  TestGame t;
  EXPECT_EQ(content::getPictureSound(t.game(), "en", 24, 2), "");
  EXPECT_EQ(content::getPictureSound(t.game(), "es", 18, 3), "");
  EXPECT_EQ(content::getPictureSound(t.game(), "fr", 1, 1), "");
  for (const char* code : {"en", "es", "ru", "pt"}) {
    std::set<std::string> sounds;
    for (int letter = 1; letter <= content::getAlphabetSize(t.game(), code); ++letter) {
      for (int slot = 1; slot <= 3; ++slot) {
        const std::string sound = content::getPictureSound(t.game(), code, letter, slot);
        const bool exists = slot <= content::getLetterPicturesNumber(t.game(), code, letter);
        SCOPED_TRACE(std::string(code) + " " + std::to_string(letter) + "," + std::to_string(slot));
        EXPECT_EQ(sound.empty(), !exists);
        EXPECT_EQ(content::pictureWord(t.game(), code, letter, slot).empty(), !exists);
        if (exists) {
          // A sound belongs to one cell within its language, so a second insert of the same name
          // fails.
          EXPECT_TRUE(sounds.insert(sound).second) << sound << " twice";
        }
      }
    }
  }
}

// The pairs have a direction: 16 excludes 28, but 28 does not exclude 16. An index raised by the
// alphabet's size of 33 counts as the same letter, so 49 is treated as 16 and 61 as 28. A letter
// is not excluded by itself, as 30,30 shows.
TEST(Pictures, RussianExcludedPairs) {
  TestGame t;
  // This has to be set before the first call, since exclude_new_words is given no language code.
  core::session(t.game()).language = "ru";  // the pairs are those of the Russian record
  struct Case {
    int current, other;
    bool excluded;
  } cases[] = {
      {16, 28, true},  {16 + 33, 28, true}, {16, 28 + 33, true}, {16 + 33, 28 + 33, true}, {28, 16, false},
      {3, 28, true},   {5, 29, true},       {12, 30, true},      {13, 30, true},           {14, 29, true},
      {17, 30, true},  {26, 29, true},      {29, 2, true},       {29, 24, true},           {29, 26, true},
      {29, 27, false}, {30, 1, true},       {30, 31, true},      {30, 2, false},           {3, 29, false},
      {1, 2, false},   {30, 30, false},
  };
  for (const auto& c : cases) {
    // Taken anew for each row because the log keeps growing. An excluded pair must add exactly one
    // line and any other pair none.
    const auto before = t->log().lines().size();
    EXPECT_EQ(content::exclude_new_words(t.game(), c.current, c.other, 33), c.excluded) << c.current << "," << c.other;
    EXPECT_EQ(t->log().lines().size(), before + (c.excluded ? 1 : 0));
  }
}

}  // namespace
