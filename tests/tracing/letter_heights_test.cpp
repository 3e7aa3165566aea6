// Letters stand as print sets them: the small Russian signs ъ ы ь (traced from their lower-case art
// in both cases) fill the x-height and sit on the baseline like а, and t rises above the x-height
// but stays shorter than l. Measured on the stroke files, which the tracing art is painted from.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/alphabet.h"
#include "tracing/strokes/stroke_file.h"

#include "tests/support/test_game.h"

namespace {

struct Extent {
  double top = 1e9, bottom = -1e9;
  double height() const { return bottom - top; }
};

Extent extentOf(const std::string& code, bool uppercase, int letter) {
  const auto file = tracing::StrokeFile::read(
      std::string(ABC_SOURCE_DIR).append("/assets/strokes/").append(tracing::strokeFileName(code, uppercase)));
  Extent e;
  if (!file) return e;
  for (const auto& line : file->figure(letter - 1))
    for (const auto& p : line) e.top = std::min(e.top, p.y), e.bottom = std::max(e.bottom, p.y);
  return e;
}

struct Case {
  const char* name;
  std::string code;
  bool uppercase;
  int letter;     // 1-based
  int reference;  // a letter of the lower-case file it is measured against
  bool sameHeight;  // true: the reference's height and baseline; false: shorter, on its baseline
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"ru_hard_sign_lower", "ru", false, 28, 1, true},  {"ru_hard_sign_upper", "ru", true, 28, 1, true},
    {"ru_yeru_lower", "ru", false, 29, 1, true},       {"ru_yeru_upper", "ru", true, 29, 1, true},
    {"ru_soft_sign_lower", "ru", false, 30, 1, true},  {"ru_soft_sign_upper", "ru", true, 30, 1, true},
    {"en_t_below_l", "en", false, 20, 12, false},      {"es_t_below_l", "es", false, 21, 12, false},
    {"pt_t_below_l", "pt", false, 19, 11, false},
};

class LetterHeights : public testing::TestWithParam<Case> {};

TEST_P(LetterHeights, StandAsPrintSetsThem) {
  testing_support::TestGame t;
  const Case& c = GetParam();
  ASSERT_EQ(content::letterText(t.game(), c.code, c.reference, false), c.sameHeight ? "а" : "l");
  if (!c.sameHeight) {
    ASSERT_EQ(content::letterText(t.game(), c.code, c.letter, false), "t");
  }
  const Extent letter = extentOf(c.code, c.uppercase, c.letter), reference = extentOf(c.code, false, c.reference);
  ASSERT_GT(letter.height(), 0);
  ASSERT_GT(reference.height(), 0);
  // Within a twentieth of a small letter's height (about 9 units): what a child's eye cannot tell.
  const double near = 9;
  EXPECT_NEAR(letter.bottom, reference.bottom, near) << "on the baseline";
  if (c.sameHeight) {
    EXPECT_NEAR(letter.top, reference.top, near) << "up to the x-height";
  } else {
    EXPECT_LT(letter.height(), reference.height() * 0.9) << "shorter than l";
    EXPECT_LT(letter.top, extentOf(c.code, false, 1).top - near) << "above the x-height";
  }
}

INSTANTIATE_TEST_SUITE_P(Strokes, LetterHeights, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
