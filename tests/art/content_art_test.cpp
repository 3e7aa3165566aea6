// The art of the real alphabets: every letter sprite the alphabet catalogue names is drawn.
#include <gtest/gtest.h>

#include "art/catalogue.h"
#include "art/generated_art.h"
#include "content/alphabet.h"
#include "tests/support/test_game.h"

namespace {

TEST(ContentArt, EveryLetterAssetOfEveryAlphabetIsDrawn) {
  testing_support::TestGame game;
  game->service<art::Catalogue>().install("");
  art::addGeneratedArt(game.game());
  for (const char* code : {"en", "es", "ru", "pt"}) {
    // The expected counts come from the alphabet itself, so a letter added there without art fails
    // here.
    const int n = content::getAlphabetSize(game.game(), code);
    for (int i = 1; i <= n; ++i)
      for (bool upper : {true, false})
        for (int kind = 1; kind <= 3; ++kind) {
          // Letters and kinds both count from 1. An alphabet of 26 letters would make 26 x 2 x 3 =
          // 156 look-ups; the check does not stop the test, so one run lists each missing name.
          const std::string name = content::getLetter(game.game(), code, i, upper, kind);
          EXPECT_NE(game->sprites().find(name), nullptr) << code << " " << i << ": " << name;
        }
    for (const char* set :
         {"spr_new_letters_", "spr_new_letters_gray_", "spr_letters_", "spr_trace_selector_", "spr_trace_lock_"}) {
      const engine::Sprite* s = game->sprites().find(set + std::string(code));
      // Stops the test on a null sprite, because the next line reads through it.
      ASSERT_NE(s, nullptr) << set << code;
      EXPECT_EQ(s->frameCount(), n) << set << code;
    }
  }
  const engine::Sprite* pause = game->sprites().find("spr_audio_pause");
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->frameCount(), 2);
}

}  // namespace
