// The look-ups without a language code follow the session's current language and letter.
#include <gtest/gtest.h>

#include "content/alphabet.h"
#include "content/pictures.h"
#include "core/session.h"
#include "progress/progress_store.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// Checks that the content look-ups given only the game answer as the overloads given an explicit
// language code do. One TestGame serves every case, and the loop rewrites the session's language
// and letter in place, so a look-up that kept an earlier answer would fail on a later row. The
// second test covers Lang, which takes its answer from the progress store and not from the
// session.
TEST(SessionLanguage, LookUpsFollowTheCurrentLanguageAndLetter) {
  TestGame t;
  auto& s = core::session(t.game());
  struct Case {
    const char* code;
    int letter;
    const char* label;
    int size;
    // Letter 24 lies past the end of the 23-letter pt alphabet, so it has 0 pictures there.
    int picturesOf24;
  } cases[] = {{"en", 1, "Aa", 26, 1},
               {"es", 15, "Ññ", 27, 1},
               {"ru", 7, "Ёё", 33, 3},
               {"pt", 11, "Ll", 23, 0},
               {"fr", 1, "", 26, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    s.language = c.code;
    s.currentLetter = c.letter;
    EXPECT_EQ(content::getAlphabetSize(t.game()), c.size);
    EXPECT_EQ(content::getLetterEvent(t.game()), c.label);
    EXPECT_EQ(content::getLetter(t.game(), c.letter, true, content::kPouring),
              content::getLetter(t.game(), c.code, c.letter, true, content::kPouring));
    EXPECT_EQ(content::getLetterSound(t.game(), c.letter), content::getLetterSound(t.game(), c.code, c.letter));
    EXPECT_EQ(content::getLetterPicturesNumber(t.game(), 24), c.picturesOf24);
    EXPECT_EQ(content::getPictureSprite(t.game(), c.letter, 2),
              content::getPictureSprite(t.game(), c.code, c.letter, 2));
    EXPECT_EQ(content::getPictureSound(t.game(), c.letter, 2), content::getPictureSound(t.game(), c.code, c.letter, 2));
    EXPECT_EQ(content::pictureWord(t.game(), c.letter, 2), content::pictureWord(t.game(), c.code, c.letter, 2));
  }
  s.language = "es";
  // The index is random, so one draw could pass by luck; a hundred make a value above 2 likely to
  // show.
  for (int i = 0; i < 100; ++i) EXPECT_LE(content::getLetterRandomPictureIndex(t.game(), 18), 2);
  s.language = "fr";
  EXPECT_EQ(content::getPictureSound(t.game(), 1, 1), "");
}

TEST(SessionLanguage, LangReadsTheStoredLanguage) {
  TestGame t;
  core::session(t.game()).language = "ru";
  // The session says ru and the store pt, so the answer shows which of the two was read.
  progress::gameProgress(t.game()).set("language", "pt");
  EXPECT_EQ(content::Lang(t.game()), "Pt");
  progress::gameProgress(t.game()).erase("language");
  EXPECT_EQ(content::Lang(t.game()), "");
}

}  // namespace
