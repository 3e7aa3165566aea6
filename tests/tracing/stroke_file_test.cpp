// The stroke files: how lines are found (contiguous numbering, gaps end a figure or a line, a
// missing y reads 0), what a reader refuses, and how one figure is rewritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/test_game.h"
#include "tracing/strokes/stroke_file.h"

namespace {

using tracing::Line;
using tracing::StrokeFile;

// Coordinates are cut toward zero by the int cast, so -12.5 prints as -12 and 0.5 as 0; a fraction
// has to be checked on the point itself. No lines give an empty string, while a line without
// points would give "[]".
std::string shape(const std::vector<Line>& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += "[";
    for (const auto& p : l) out += "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
    out += "]";
  }
  return out;
}

struct ReadCase {
  // Also becomes the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* text;
  int figure;
  // What shape() must print for the figure asked for.
  const char* lines;
};
// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase; otherwise failures show the struct's raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(Reading, FindsTheLinesAsStored) {
  const auto file = StrokeFile::parse(GetParam().text);
  EXPECT_EQ(shape(file.figure(GetParam().figure)), GetParam().lines);
}

// A point exists through its x, so a bad x ends the line, while a bad y costs only the y. The
// limits themselves are allowed: x=190 is kept and -190.5 ends the line; y=240 is kept and 241
// reads 0.
const ReadCase kReads[] = {
    {"two_lines", "[figure0]\nline0_point0_x=1\nline0_point0_y=2\nline0_point1_x=3\nline0_point1_y=4\n"
                  "line1_point0_x=5\nline1_point0_y=6\nline1_point1_x=7\nline1_point1_y=8\n",
     0, "[(1,2)(3,4)][(5,6)(7,8)]"},
    {"a_gap_in_the_lines_ends_the_figure", "[figure0]\nline0_point0_x=1\nline0_point1_x=2\nline1_point0_x=3\n"
                                           "line1_point1_x=4\nline3_point0_x=9\nline3_point1_x=9\n",
     0, "[(1,0)(2,0)][(3,0)(4,0)]"},
    {"a_gap_in_the_points_ends_the_line", "[figure0]\nline0_point0_x=1\nline0_point1_x=2\nline0_point3_x=4\n", 0,
     "[(1,0)(2,0)]"},
    {"a_missing_y_reads_zero", "[figure2]\nline0_point0_x=10\nline0_point1_x=20\nline0_point1_y=-5\n", 2,
     "[(10,0)(20,-5)]"},
    {"fractions_and_integers", "[figure0]\nline0_point0_x=-12.5\nline0_point0_y=0.5\nline0_point1_x=7\n", 0,
     "[(-12,0)(7,0)]"},
    {"no_section_no_lines", "[figure1]\nline0_point0_x=1\n", 0, ""},
    {"a_line_without_point_zero_is_absent", "[figure0]\nline0_point1_x=1\nline0_point2_x=2\n", 0, ""},
    {"a_y_without_its_x_ends_the_line", "[figure0]\nline0_point0_x=1\nline0_point1_y=2\n", 0, "[(1,0)]"},
    {"a_value_that_is_not_a_number_ends_the_line", "[figure0]\nline0_point0_x=1\nline0_point1_x=abc\n", 0,
     "[(1,0)]"},
    {"a_huge_value_ends_the_line", "[figure0]\nline0_point0_x=1\nline0_point1_x=1e308\nline0_point2_x=3\n", 0,
     "[(1,0)]"},
    {"an_infinite_value_ends_the_line", "[figure0]\nline0_point0_x=1\nline0_point1_x=-inf\n", 0, "[(1,0)]"},
    {"x_beyond_the_letter_box_ends_the_line", "[figure0]\nline0_point0_x=190\nline0_point1_x=-190.5\n", 0,
     "[(190,0)]"},
    {"a_huge_y_reads_zero", "[figure0]\nline0_point0_x=1\nline0_point0_y=-1e308\nline0_point1_x=2\n"
                            "line0_point1_y=240\nline0_point2_x=3\nline0_point2_y=241\n",
     0, "[(1,0)(2,240)(3,0)]"},
    {"junk_lines_are_skipped", "[figure0]\nline0_point0_x=1\nthis is no key\nline0_point1_x=2\nline0_point1_y=3\n", 0,
     "[(1,0)(2,3)]"},
};
INSTANTIATE_TEST_SUITE_P(Strokes, Reading, testing::ValuesIn(kReads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrokeFileRead, RefusesWhatIsNotASmallRegularFile) {
  const auto dir = testing_support::freshDirectory("strokefile");
  EXPECT_FALSE(StrokeFile::read((dir / "missing.ini").string()));
  EXPECT_FALSE(StrokeFile::read(dir.string())) << "a directory";
  // 2 << 20 is 2,097,152 characters. The unnamed stream is destroyed at the end of the statement,
  // which flushes and closes the file before it is read.
  std::ofstream(dir / "huge.ini") << std::string(2 << 20, '#');
  EXPECT_FALSE(StrokeFile::read((dir / "huge.ini").string()));
  // This device opens but never reaches an end, so reading it until end of file would not return.
  EXPECT_FALSE(StrokeFile::read("/dev/zero"));
  std::ofstream(dir / "good.ini") << "[figure0]\nline0_point0_x=1\nline0_point1_x=2\n";
  // The counterpart to the refusals: a small regular file in the same directory is accepted.
  ASSERT_TRUE(StrokeFile::read((dir / "good.ini").string()));
}

TEST(StrokeFileWrite, RewritesOneFigureRenumberedAndKeepsTheRest) {
  std::optional<StrokeFile> file = StrokeFile::parse(
      "[figure0]\nline0_point0_x=1\nline0_point1_x=2\n\n[figure1]\nline0_point0_x=1\nline0_point1_x=2\n"
      "line1_point0_x=3\nline1_point1_x=4\nline2_point0_x=5\nline2_point1_x=6\n\n[figure2]\nline0_point0_x=9\n");
  // The editor deleted line 1 of three: the former line 2 becomes line 1.
  auto lines = file->figure(1);
  lines.erase(lines.begin() + 1);
  file->setFigure(1, lines);
  const auto dir = testing_support::freshDirectory("strokewrite");
  const std::string path = (dir / "enlines1.ini").string();
  ASSERT_TRUE(file->write(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  // Reads back from disk, so the checks below cover the written bytes and not the object in
  // memory.
  auto again = StrokeFile::read(path);
  ASSERT_TRUE(again);
  EXPECT_EQ(shape(again->figure(1)), "[(1,0)(2,0)][(5,0)(6,0)]");
  // The arguments are figure, line and point.
  EXPECT_FALSE(again->hasPoint(1, 2, 0)) << "the old line 2 is gone";
  EXPECT_EQ(shape(again->figure(0)), "[(1,0)(2,0)]");
  EXPECT_TRUE(again->hasPoint(2, 0, 0));
  // A figure the file did not have is added.
  again->setFigure(5, {{{1.25, -3}, {4, 5.5}}});
  // Compares y directly because shape() would print 5.5 as 5. Figures 3 and 4 don't exist, so a
  // gap between figures, unlike one between lines, hides nothing.
  EXPECT_EQ(StrokeFile::parse(again->text()).line(5, 0).at(1).y, 5.5);
}

TEST(StrokeFileRead, NamesWhatItSkipped) {
  const auto file = StrokeFile::parse(
      "[figure0]\nline0_point0_x=1\nline0_point0_z=4\nline00_point1_x=2\nline0_point1_x=2.5cm\nno key here\n"
      "line0_point1_y=3\n");
  // Entries come in file order. A line with no key is named by its number, counted from 1 with the
  // section header included: "no key here" is the sixth.
  EXPECT_EQ(file.skipped(), (std::vector<std::string>{"figure0/line0_point0_z=4", "figure0/line00_point1_x=2",
                                                      "figure0/line0_point1_x=2.5cm", "line 6 of the file"}));
  // Point 1 keeps only its y, since its x of 2.5cm was refused, so the line ends after point 0.
  EXPECT_EQ(shape(file.figure(0)), "[(1,0)]");
}

TEST(StrokeFileWrite, KeepsPointsInsideTheLetterBoxSoTheyReadBack) {
  StrokeFile file;
  // One line of two points, each with a value out of range. Stored unchanged, x=-500 would end the
  // line at its first point and the figure would read back empty; setting it to the nearest limit,
  // -190, keeps the point.
  file.setFigure(0, {{{-500, 300}, {10, -1e9}}});
  EXPECT_EQ(shape(StrokeFile::parse(file.text()).figure(0)), "[(-190,240)(10,-240)]");
}

}  // namespace
