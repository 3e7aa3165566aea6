// The geometry of tracing: where the copies stand and how far along a segment a finger has come.
#include <gtest/gtest.h>

#include "tracing/strokes/stroke_geometry.h"

namespace {

using tracing::Point;

// The outer copies stand (w + 300) / 4 to either side: 331 at a width of 1024, which gives centres
// at 181, 512 and 843.
TEST(CopyCentres, CopyOneStandsAtTheCentreOfAnyScene) {
  for (double w : {1024.0, 1280.0, 800.0}) {
    EXPECT_DOUBLE_EQ(tracing::bm_get_shift(1, w), w / 2);
    EXPECT_DOUBLE_EQ(tracing::bm_get_shift(2, w) - tracing::bm_get_shift(1, w), (w + 300) / 4);
    EXPECT_DOUBLE_EQ(tracing::bm_get_shift(1, w) - tracing::bm_get_shift(0, w), (w + 300) / 4);
  }
}

// The segment runs from p1 to p2. p3 is the point after it and is empty when the line ends at p2.
// progress is the expected share of the segment, where 1 means its end.
struct PosCase {
  const char* name;
  Point p1, p2;
  std::optional<Point> p3;
  Point finger;
  double progress;
};

void PrintTo(const PosCase& c, std::ostream* os) { *os << c.name; }

class Progress : public testing::TestWithParam<PosCase> {};

TEST_P(Progress, IsMeasuredOnTheParallelThroughTheFinger) {
  const auto& k = GetParam();
  EXPECT_NEAR(tracing::current_pos(k.p1, k.p2, k.p3, k.finger), k.progress, 1e-9);
}

const PosCase kCases[] = {
    {"on_the_segment", {0, 0}, {200, 0}, std::nullopt, {50, 0}, 0.25},
    {"on_a_slanted_segment", {10, 10}, {40, 50}, std::nullopt, {25, 30}, 0.5},
    {"beside_a_straight_line_the_end_shifts_with_the_finger", {0, 0}, {100, 0}, std::nullopt, {30, 20}, 0.3},
    {"behind_the_start_counts_positive", {0, 0}, {100, 0}, std::nullopt, {-20, 0}, 0.2},
    {"past_the_end_exceeds_one", {0, 0}, {100, 0}, std::nullopt, {150, 0}, 1.5},
    // A right turn (downwards on the screen): inside the corner (below) the segment ends 10 units
    // early, outside it 10 units late.
    {"inside_a_right_turn_the_segment_is_shorter", {0, 0}, {100, 0}, Point{100, 100}, {45, 10}, 0.5},
    {"outside_a_right_turn_the_segment_is_longer", {0, 0}, {100, 0}, Point{100, 100}, {55, -10}, 0.5},
    // The same corner turning left (upwards): the inside is above.
    {"inside_a_left_turn_the_segment_is_shorter", {0, 0}, {100, 0}, Point{100, -100}, {45, -10}, 0.5},
    {"outside_a_left_turn_the_segment_is_longer", {0, 0}, {100, 0}, Point{100, -100}, {55, 10}, 0.5},
    // A sharp corner of 60 degrees: the bisector cuts the parallel 10 * cot 30 from the corner.
    {"inside_a_sharp_right_turn", {0, 0}, {100, 0}, Point{50, 86.6025403784}, {41.3397459622, 10}, 0.5},
    {"outside_a_sharp_right_turn", {0, 0}, {100, 0}, Point{50, 86.6025403784}, {58.6602540378, -10}, 0.5},
    {"inside_a_sharp_left_turn", {0, 0}, {100, 0}, Point{50, -86.6025403784}, {41.3397459622, -10}, 0.5},
    {"outside_a_sharp_left_turn", {0, 0}, {100, 0}, Point{50, -86.6025403784}, {58.6602540378, 10}, 0.5},
    // Turning left at the end of a slanted segment, finger inside: its end is on the bisector too.
    {"inside_a_left_turn_of_a_slanted_segment", {0, 0}, {0, 100}, Point{100, 100}, {10, 45}, 0.5},
    {"a_straight_continuation_is_no_corner", {0, 0}, {100, 0}, Point{200, 0}, {25, 15}, 0.25},
    {"a_zero_length_segment_is_done", {5, 5}, {5, 5}, std::nullopt, {30, 30}, 1},
    {"at_a_hairpin_the_line_itself_still_measures", {0, 0}, {100, 0}, Point{0, 0}, {60, 0}, 0.6},
    {"beside_a_hairpin_nothing_counts", {0, 0}, {100, 0}, Point{0, 0}, {60, 5}, 0},
};
INSTANTIATE_TEST_SUITE_P(Segments, Progress, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TracingRadius, AFingerNearerThanFortyFiveIsOnTheLine) {
  const Point g = tracing::progress_point({0, 0}, {100, 0}, 0.5);
  EXPECT_DOUBLE_EQ(g.x, 50);
  EXPECT_TRUE(tracing::in_area({50, 44.9}, g));
  // The limit itself is outside: 44.9 from the halfway point counts, exactly 45 does not.
  EXPECT_FALSE(tracing::in_area({50, 45}, g));
  EXPECT_FALSE(tracing::in_area({95.1, 0}, g));
}

}  // namespace
