/*
 * Draws letters from the small fixture alphabets onto one canvas and saves it as a PNG to look at,
 * asserting no more than that the named sprites exist.
 */
#include <gtest/gtest.h>
#include "art/catalogue.h"
#include "art/canvas.h"
#include "tests/art/letter_source_fixture.h"
#include "tests/support/test_game.h"
TEST(Dump, Sheet) {
  testing_support::TestGame g;
  auto& cat = g->service<art::Catalogue>();
  cat.install("");
  art::addLetterArt(cat, art_testing::smallSource());
  art::Canvas c(1400, 900);
  c.clear({135, 206, 250, 255});
  int x = 0;
  for (auto n : {"spr_letter_en_1_uppercase_", "spr_letter_en_1_lowercase_", "spr_letter_ru_27_uppercase_", "spr_letter_ru_28_lowercase_", "spr_letter_en_3_uppercase_"}) {
    int y = 0;
    for (auto k : {"full", "outline", "pouring"}) {
      auto* s = g->sprites().find(std::string(n) + k);
      ASSERT_TRUE(s) << n << k;
      c.blitScaled(s->frames[0].image, x, y, 128, 128);
      y += 130;
    }
    x += 130;
  }
  // The grid above has three rows 130 apart, the last ending at row 388, so the language sets
  // start just below it at 400.
  int y = 400;
  for (auto n : {"spr_letters_ru", "spr_new_letters_ru", "spr_new_letters_gray_en", "spr_trace_selector_ru", "spr_trace_lock_ru"}) {
    auto* s = g->sprites().find(n);
    ASSERT_TRUE(s) << n;
    int xx = 0;
    // Frames stand side by side, a 4-pixel gap after each.
    for (auto& f : s->frames) { c.blit(f.image, xx, y); xx += f.image.w + 4; }
    y += s->height() > 100 ? 130 : s->height() + 4;
    if (s->height() > 100) { /* scaled sets overlap next row */ }
  }
  g->renderer().savePng(c.image(), "/tmp/art_dump.png");
}
