/*
 * Checks the painted letters by looking sprites up by name and measuring their pixels, without
 * comparing them to stored pictures. Most tests share a fixture that feeds the painter a tiny
 * alphabet pair, so expected frame counts and refused names follow from that source. Ink position,
 * opacity and colour spread then show that the kinds of a letter line up, that signs keep their
 * small form and that locked cards lose their colour. The last test leaves the fixture and paints
 * the real alphabets, because it concerns letters that borrow art from another language.
 */
#include <gtest/gtest.h>

#include "art/catalogue.h"
#include "art/letter_source.h"
#include "art/style.h"
#include "tests/art/letter_source_fixture.h"
#include "content/alphabet.h"
#include "tests/support/test_game.h"

namespace {

// Only the letter painter is added here, fed from the small source, so a name that source does not
// give has no other art to answer for it.
class LetterArt : public ::testing::Test {
 protected:
  LetterArt() {
    auto& catalogue = game->service<art::Catalogue>();
    catalogue.install("");
    art::addLetterArt(catalogue, art_testing::smallSource());
  }
  const engine::Sprite* find(const std::string& name) { return game->sprites().find(name); }

  // Alpha-weighted centre of a frame, and the rows that hold ink.
  struct Ink {
    // The rows start at -1, so a frame without ink can be told from one with ink in row 0.
    double cx = 0, cy = 0;
    int top = -1, bottom = -1;
  };
  // Each pixel pulls the centre by its alpha: alpha 100 at x 2 and alpha 200 at x 4 give (200 +
  // 800) / 300, about 3.3. Pixels below minAlpha are left out of both the centre and the rows.
  // With no ink the centre stays 0 and nothing is divided.
  static Ink ink(const platform::Image& img, int minAlpha = 1) {
    Ink out;
    double sum = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        const int a = img.alphaAt(x, y);
        if (a < minAlpha) continue;
        out.cx += x * a, out.cy += y * a, sum += a;
        if (out.top < 0) out.top = y;
        out.bottom = y;
      }
    if (sum > 0) out.cx /= sum, out.cy /= sum;
    return out;
  }

  testing_support::TestGame game;
};

TEST_F(LetterArt, EveryKindOfEveryNamedLetterIsDrawn) {
  for (const char* base : {"spr_letter_en_1_uppercase", "spr_letter_en_1_lowercase", "spr_letter_en_3_uppercase",
                           "spr_letter_ru_27_uppercase", "spr_letter_ru_28_lowercase", "spr_letter_ru_30_lowercase"})
    for (const char* kind : {"_full", "_outline", "_pouring"}) {
      const std::string name = std::string(base) + kind;
      const engine::Sprite* s = find(name);
      ASSERT_NE(s, nullptr) << name;
      EXPECT_EQ(s->width(), art::style::kLetterArtSize);
      EXPECT_EQ(s->frameCount(), 1);
      // The bottom row stays -1 when no pixel reaches alpha 128, so this fails on a blank or very
      // faint picture.
      EXPECT_GT(ink(s->frames[0].image, 128).bottom, 0) << name << " is empty";
    }
}

TEST_F(LetterArt, NamesNoAlphabetUsesAreNotMade) {
  // In turn: a letter past the end of the three, an unknown kind, no kind, no letter at all, an
  // upper-case sign that the source never names, and a language it does not have.
  for (const char* name : {"spr_letter_en_4_uppercase_full", "spr_letter_en_1_uppercase_shiny", "spr_letter_en_1",
                           "spr_letter_", "spr_letter_ru_28_uppercase_full", "spr_letter_xx_1_uppercase_full"})
    EXPECT_EQ(find(name), nullptr) << name;
}

TEST_F(LetterArt, TheThreeKindsShareOnePlaceAndDifferInside) {
  const auto& full = find("spr_letter_en_2_uppercase_full")->frames[0].image;
  const auto& outline = find("spr_letter_en_2_uppercase_outline")->frames[0].image;
  const auto& pouring = find("spr_letter_en_2_uppercase_pouring")->frames[0].image;
  // A dropped letter must cover its outline: the letters sit on the same spot.
  const Ink f = ink(full, 200), o = ink(outline, 150);
  EXPECT_NEAR(f.cx, o.cx, 3);
  EXPECT_NEAR(f.cy, o.cy, 3);
  // Inside the stroke: solid in the full and pouring kinds, see-through in the outline.
  int solidPouring = 0, paleOutline = 0, inside = 0;
  for (int y = 0; y < full.h; ++y)
    for (int x = 0; x < full.w; ++x) {
      // Only fully solid pixels of the full letter are candidates, and a two-pixel rim of the
      // picture is left out.
      if (full.alphaAt(x, y) < 255 || x < 2 || y < 2 || x >= full.w - 2 || y >= full.h - 2) continue;
      bool deep = true;  // five pixels into the letter in every direction
      for (int d = 1; d <= 5 && deep; ++d)
        deep = full.alphaAt(x - d, y) == 255 && full.alphaAt(x + d < full.w ? x + d : x, y) == 255 &&
               full.alphaAt(x, y - d) == 255 && full.alphaAt(x, y + d < full.h ? y + d : y) == 255;
      if (!deep) continue;
      ++inside;
      solidPouring += pouring.alphaAt(x, y) == 255;
      paleOutline += outline.alphaAt(x, y) < 200;
    }
  // Without enough deep pixels the next check would prove nothing, as 0 equals 0.
  ASSERT_GT(inside, 100);
  EXPECT_EQ(solidPouring, inside);
  // The outline may keep some strong pixels deep inside, but fewer than a tenth: of 1000 deep
  // pixels, more than 900 must be below alpha 200.
  EXPECT_GT(paleOutline, inside * 9 / 10);
}

TEST_F(LetterArt, SignsWithoutUpperCaseArtShowTheLowerCaseLetter) {
  // Russian letter 2 of the fixture (the hard sign) names lower-case art for both cases; it must
  // show the small letter, not the capital of the upper-case question.
  const Ink capital = ink(find("spr_letter_ru_27_uppercase_full")->frames[0].image, 128);
  // The fixture adds 26 to its own Russian numbers, so its letter 2 is sprite 28 and the capital
  // compared with it, letter 1, is sprite 27.
  const Ink sign = ink(find("spr_letter_ru_28_lowercase_full")->frames[0].image, 128);
  // Height is the test for a small letter: if the capital spans 200 rows, the sign must span fewer
  // than 170.
  EXPECT_LT(sign.bottom - sign.top, (capital.bottom - capital.top) * 0.85);
}

TEST_F(LetterArt, LanguageSetsHaveAFramePerLetter) {
  struct Case {
    const char* prefix;
    int width, height;
  };
  const Case sets[] = {{"spr_letters_", art::style::kStickerWidth, art::style::kStickerHeight},
                       {"spr_new_letters_", art::style::kCardSize, art::style::kCardSize},
                       {"spr_new_letters_gray_", art::style::kCardSize, art::style::kCardSize},
                       {"spr_trace_selector_", art::style::kTileSize, art::style::kTileSize},
                       {"spr_trace_lock_", art::style::kLockWidth, art::style::kLockHeight}};
  for (const auto& set : sets)
    for (const auto& [code, frames] : std::vector<std::pair<std::string, int>>{{"en", 3}, {"ru", 4}, {"fr", 3}}) {
      // The fixture has no fr, so three frames here can only be those of its first alphabet, en;
      // ru would give four.
      const std::string name = set.prefix + code;
      const engine::Sprite* s = find(name);
      ASSERT_NE(s, nullptr) << name;
      EXPECT_EQ(s->frameCount(), frames) << name << ": a downloaded language shows the first alphabet";
      EXPECT_EQ(s->width(), set.width) << name;
      EXPECT_EQ(s->height(), set.height) << name;
      // Dividing by 2.0 keeps the half pixel if a width is odd.
      EXPECT_DOUBLE_EQ(s->xorigin, set.width / 2.0);
    }
}

TEST_F(LetterArt, SetNamesMustEndInALanguageCode) {
  // The endings are empty, too short, in capitals, followed by a path, too long, and a digit. A
  // set name is otherwise open to any code, as fr shows above, so its ending is all there is to
  // refuse.
  for (const char* name : {"spr_letters_", "spr_letters_e", "spr_letters_EN", "spr_letters_en/x", "spr_letters_english",
                           "spr_new_letters_gray_", "spr_trace_lock_1"})
    EXPECT_EQ(find(name), nullptr) << name;
}

TEST_F(LetterArt, LockedCardsAreGrey) {
  const auto& open = find("spr_new_letters_en")->frames[0].image;
  const auto& locked = find("spr_new_letters_gray_en")->frames[0].image;
  // The mean gap between the strongest and weakest channel. A grey pixel adds 0 and one of 200,
  // 100, 50 adds 150; clear pixels count too, so wide empty margins pull the result down.
  auto saturation = [](const platform::Image& img) {
    long sum = 0;
    for (auto p : img.pixels) {
      const int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
      sum += std::max({r, g, b}) - std::min({r, g, b});
    }
    return sum / static_cast<double>(img.pixels.size());
  };
  EXPECT_LT(saturation(locked), 3);
  EXPECT_GT(saturation(open), 10);
}

// The mean colour of a sprite's solid pixels.
platform::Rgba meanColour(const platform::Image& img) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (auto p : img.pixels) {
    // Leaves out soft edges and the clear background, whose channels would shift the mean.
    if (((p >> 24) & 0xFF) < 255) continue;
    r += p & 0xFF, g += (p >> 8) & 0xFF, b += (p >> 16) & 0xFF, ++n;
  }
  // With no solid pixel this divides by 1 and returns black instead of dividing by zero.
  n = std::max(n, 1);
  return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 255};
}

TEST(ShippedLetterArt, BothCasesOfALetterShareOneColourWhereverTheirArtComesFrom) {
  testing_support::TestGame game;
  auto& catalogue = game->service<art::Catalogue>();
  catalogue.install("");
  // Uses the real alphabets, since the small fixture has no letter that takes its two cases from
  // different places.
  art::addLetterArt(catalogue, art::contentLetters(game.game()));
  // Russian В, К, М, Н and Т take the Latin capital and their own small letter.
  for (int letter : {3, 12, 14, 15, 20}) {
    const engine::Sprite* upper =
        game->sprites().find(content::getLetter(game.game(), "ru", letter, true, content::kFull));
    const engine::Sprite* lower =
        game->sprites().find(content::getLetter(game.game(), "ru", letter, false, content::kFull));
    // Both sprites are read through just below, so a missing one ends the test here and names the
    // letter.
    ASSERT_TRUE(upper && lower) << letter;
    const platform::Rgba a = meanColour(upper->frames[0].image), b = meanColour(lower->frames[0].image);
    // The two shapes differ, so their means need not be equal; each channel may be 12 steps of 255
    // apart.
    EXPECT_NEAR(a.r, b.r, 12) << letter;
    EXPECT_NEAR(a.g, b.g, 12) << letter;
    EXPECT_NEAR(a.b, b.b, 12) << letter;
  }
}

}  // namespace
