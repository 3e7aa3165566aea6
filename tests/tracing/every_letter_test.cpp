// Every letter form of the four alphabets can be traced to the end by a finger that follows its
// stored lines, and its stroke data is sound: at least two points a line, no point twice in a row,
// no hairpin a finger cannot follow, every point inside the letter's picture.
#include <algorithm>
#include <cmath>

#include "content/alphabet.h"
#include "learn/learn_and_trace_menu_button.h"
#include "tests/tracing/trace_fixture.h"
#include "tracing/strokes/stroke_file.h"
#include "tracing/strokes/stroke_geometry.h"
#include "tracing/strokes/trace_art.h"

#include "tests/support/test_game.h"

namespace {

using namespace trace_testing;

struct Form {
  std::string code;
  bool uppercase;
};
void PrintTo(const Form& f, std::ostream* os) { *os << f.code << (f.uppercase ? " upper" : " lower"); }
std::string formName(const testing::TestParamInfo<Form>& info) {
  return info.param.code + (info.param.uppercase ? "_upper" : "_lower");
}
const Form kForms[] = {{"en", true}, {"en", false}, {"es", true}, {"es", false},
                       {"ru", true}, {"ru", false}, {"pt", true}, {"pt", false}};

class EveryLetter : public testing::TestWithParam<Form> {};

TEST_P(EveryLetter, StrokeDataIsTraceable) {
  testing_support::TestGame t;
  const Form f = GetParam();
  const auto file = tracing::StrokeFile::read(std::string(ABC_SOURCE_DIR) + "/assets/strokes/" +
                                              tracing::strokeFileName(f.code, f.uppercase));
  ASSERT_TRUE(file);
  const int letters = content::getAlphabetSize(t.game(), f.code);
  for (int i = 0; i < letters; ++i) {
    const std::string where = content::letterText(t.game(), f.code, i + 1, f.uppercase);
    const auto lines = file->figure(i);
    ASSERT_FALSE(lines.empty()) << where;
    const double scale = tracing::letterScale(t.game(), f.code, i);
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const auto& l = lines[n];
      ASSERT_GE(l.size(), 2u) << where << " line " << n;
      for (std::size_t k = 0; k < l.size(); ++k) {
        EXPECT_LT(std::abs(l[k].x / scale), tracing::kLetterSpriteW / 2.0 - tracing::kGrooveRadius / scale) << where;
        EXPECT_LT(std::abs(l[k].y / scale), tracing::kLetterSpriteH / 2.0 - tracing::kGrooveRadius / scale) << where;
        if (k == 0) continue;
        EXPECT_FALSE(l[k].x == l[k - 1].x && l[k].y == l[k - 1].y) << where << " line " << n << " point " << k;
        if (k + 1 < l.size()) {
          // The corner at point k: a turn this sharp stretches the measured segment without end.
          const double ax = l[k - 1].x - l[k].x, ay = l[k - 1].y - l[k].y, bx = l[k + 1].x - l[k].x,
                       by = l[k + 1].y - l[k].y;
          const double corner = std::acos(std::clamp((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by), -1.0, 1.0));
          EXPECT_GT(corner * 180 / M_PI, 20) << where << " line " << n << " point " << k;
        }
      }
    }
  }
}

TEST_P(EveryLetter, IsTracedToTheEndAndEarnsThreeCandies) {
  const Form f = GetParam();
  CourseGame c({.language = f.code});
  c.settings().set("sound", false);
  const int before = f.uppercase ? 1 : 4;
  for (int n = 1; n <= content::getAlphabetSize(c.game(), f.code); ++n) {
    openStage(c, n, f.uppercase, before);
    Tracer finger(c);
    ASSERT_GE(finger.untilNextButton(), 0) << content::letterText(c.game(), f.code, n, f.uppercase);
    EXPECT_EQ(c.medals(n), before + 3) << content::letterText(c.game(), f.code, n, f.uppercase);
  }
}

// A child tracing near the top of copy 0 never taps the way back to the menu.
TEST_P(EveryLetter, KeepsEveryStrokeWellAwayFromTheMenuButton) {
  const Form f = GetParam();
  CourseGame c({.language = f.code});
  openStage(c, 1, f.uppercase, f.uppercase ? 1 : 4);
  c.step(2);
  const auto* menu = c->first<learn::learnAndTraceMenuButton>();
  ASSERT_NE(menu, nullptr);
  const auto box = menu->bounds();
  const auto file = tracing::StrokeFile::read(std::string(ABC_SOURCE_DIR) + "/assets/strokes/" +
                                              tracing::strokeFileName(f.code, f.uppercase));
  ASSERT_TRUE(file);
  for (int i = 0; i < content::getAlphabetSize(c.game(), f.code); ++i)
    for (const auto& line : file->figure(i))
      for (const auto& p : line)
        for (int copy = 0; copy < 3; ++copy) {
          const double x = p.x + tracing::bm_get_shift(copy, 1024), y = p.y + tracing::copyCentreY(576);
          const double dx = std::max({box.left - x, 0.0, x - box.right}), dy = std::max({box.top - y, 0.0, y - box.bottom});
          EXPECT_GE(std::hypot(dx, dy), 60)
              << content::letterText(c.game(), f.code, i + 1, f.uppercase) << " copy " << copy;
        }
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryLetter, testing::ValuesIn(kForms), formName);

// A finger held 20 units to one side of every line still passes every corner, turning either way.
struct Beside {
  Form form;
  double side;  // units to the left of the line, negative to the right
};
void PrintTo(const Beside& b, std::ostream* os) { *os << b.form.code << (b.form.uppercase ? " upper " : " lower ") << b.side; }

class EveryLetterBeside : public testing::TestWithParam<Beside> {};

TEST_P(EveryLetterBeside, IsTracedToTheEnd) {
  const auto& [f, side] = GetParam();
  CourseGame c({.language = f.code});
  c.settings().set("sound", false);
  const int before = f.uppercase ? 1 : 4;
  for (int n = 1; n <= content::getAlphabetSize(c.game(), f.code); ++n) {
    openStage(c, n, f.uppercase, before);
    Tracer finger(c, 8, side);
    EXPECT_GE(finger.untilNextButton(), 0) << content::letterText(c.game(), f.code, n, f.uppercase);
  }
}

std::vector<Beside> besides() {
  std::vector<Beside> out;
  for (const Form& f : kForms)
    for (double side : {20.0, -20.0}) out.push_back({f, side});
  return out;
}
INSTANTIATE_TEST_SUITE_P(Forms, EveryLetterBeside, testing::ValuesIn(besides()), [](const auto& info) {
  return formName({info.param.form, info.index}) + (info.param.side > 0 ? "_left" : "_right");
});

}  // namespace
