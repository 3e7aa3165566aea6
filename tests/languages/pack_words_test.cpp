// A pack's words as the game reads them from the language's folder: its words answer the picture
// look-ups of the alphabet it shows, while names that would leave the folder and oversized tables
// are refused, and a built-in language shows its own words again.
#include <gtest/gtest.h>

#include "content/pack_words.h"
#include "content/pictures.h"
#include "languages/packs/pack_content.h"
#include "languages/packs/pack_format.h"
#include "tests/support/test_game.h"

namespace {

const std::string kWords =
    "word\t1\t1\tavion\tword_1_1\tpic_1_1\t2708\n"
    "word\t1\t2\tabeille\t../../escaped\tpic_1_2\t1f41d\n"
    "word\t1\t3\tananas\tword_1_3\t/etc/passwd\t1f34d\n";

TEST(PackWords, TheirWordsStandInAndUnsafeNamesAreDropped) {
  testing_support::TestGame t;
  auto& g = t.game();
  const std::string englishBee = content::pictureWord(g, "en", 1, 2), englishThird = content::pictureWord(g, "en", 1, 3);
  t.storage().write("fr/words.tsv", kWords);
  languages::usePackWords(g, "fr");
  EXPECT_EQ(content::pictureWord(g, "en", 1, 1), "avion");
  EXPECT_EQ(content::getPictureSprite(g, "en", 1, 1), "spr_pack_fr_pic_1_1");
  EXPECT_EQ(content::packWordSound(g, 1, 1), "word_1_1");
  for (const int slot : {2, 3}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(content::pictureWord(g, "en", 1, slot), slot == 2 ? englishBee : englishThird) << "the built-in word";
    EXPECT_EQ(content::packWordSound(g, 1, slot), "");
    EXPECT_EQ(content::getPictureSprite(g, "en", 1, slot).rfind("spr_pack_", 0), std::string::npos);
  }
  EXPECT_EQ(content::getPictureSprite(g, "es", 1, 1).rfind("spr_pack_", 0), std::string::npos)
      << "only the alphabet the pack shows";

  languages::usePackWords(g, "en");
  EXPECT_NE(content::pictureWord(g, "en", 1, 1), "avion") << "a built-in language has its own words";
}

TEST(PackWords, AnOversizedTableIsNotRead) {
  testing_support::TestGame t;
  std::string big = kWords;
  big += std::string(static_cast<std::size_t>(languages::kMaxPackFileBytes), '#');
  t.storage().write("fr/words.tsv", big);
  languages::usePackWords(t.game(), "fr");
  EXPECT_NE(content::pictureWord(t.game(), "en", 1, 1), "avion");
}

}  // namespace
