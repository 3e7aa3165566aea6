// The small shared helpers: lenient numbers, text files, ranges and debug lines.
#include <gtest/gtest.h>

#include <cmath>

#include "core/helpers.h"
#include "progress/progress_store.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// Pins down the exact results of the small helpers in core, mostly as tables of input and expected
// value. The lenient readers keep only the digits of a text, so "-3" gives 3, "1.5" gives 15 and a
// text without digits gives 0, while readNumber further down refuses whatever is not wholly a
// number. The later tests use a TestGame, because those helpers work on its storage, log, settings
// and vibration record.
TEST(Helpers, NumbersAreReadByTheirDigitsAlone) {
  const struct {
    const char* text;
    double f, real;
  } cases[] = {
      {"12", 12, 12}, {"-3", 3, 3}, {"1.5", 15, 15}, {"x2.3", 23, 23}, {"", 0, 0},
      {"abc", 0, 0},  {" 7 ", 7, 7}, {"0", 0, 0},    {"1 0", 10, 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::f_real(c.text), c.f) << c.text;
    EXPECT_EQ(core::_real(c.text), c.real) << c.text;
  }
  // A number passes through unchanged; only text loses its point, as "1.5" does above.
  EXPECT_EQ(core::f_real(4.5), 4.5);
  // 400 nines exceed the largest double, and the result is infinity rather than an error.
  EXPECT_TRUE(std::isinf(core::f_real(std::string(400, '9'))));
}

TEST(Helpers, TextFormsOfValues) {
  EXPECT_EQ(core::valueText(true), "1");
  EXPECT_EQ(core::valueText(false), "0");
  EXPECT_EQ(core::valueText(42), "42");
  EXPECT_EQ(core::valueText(-7L), "-7");
  EXPECT_EQ(core::valueText(3.0), "3");
  EXPECT_EQ(core::valueText(2.5), "2.5");
  EXPECT_EQ(core::valueText("Aa"), "Aa");
}

TEST(Helpers, ReadNumberTakesOnlyAWholeDecimalNumber) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"12", true, 12}, {"-3.5", true, -3.5}, {"1e2", true, 100}, {".5", true, 0.5},
      {"", false, 0},   {"+1", false, 0},     {" 1", false, 0},  {"1 ", false, 0},
      {"0x10", false, 0}, {"1.5x", false, 0}, {"nan", false, 0}, {"1e999", false, 0},
  };
  for (const auto& c : cases) {
    // Starts at a value no row expects, so a reader that reports success without storing a number
    // is caught.
    double v = -1;
    EXPECT_EQ(core::readNumber(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(Helpers, LecfMapsARangeOntoZeroToOne) {
  // Values outside the range are held to its ends: 5 gives 0 and 25 gives 1.
  EXPECT_EQ(core::lecf(10, 20, 5), 0);
  EXPECT_EQ(core::lecf(10, 20, 25), 1);
  // (12.5 - 10) / (20 - 10) = 0.25.
  EXPECT_DOUBLE_EQ(core::lecf(10, 20, 12.5), 0.25);
  EXPECT_EQ(core::lecf(10, 20, 10), 0);
  EXPECT_EQ(core::lecf(10, 20, 20), 1);
}

TEST(Helpers, EqualsToOneOf) {
  EXPECT_TRUE(core::equals_to_oneof(3, 1, 2, 3));
  EXPECT_FALSE(core::equals_to_oneof(4, 1, 2, 3));
  EXPECT_TRUE(core::equals_to_oneof(std::string("ru"), "en", "ru"));
}

TEST(Helpers, TextFilesHoldOneValueAndReadBackTheirFirstLine) {
  TestGame t;
  EXPECT_EQ(core::read_file(t.game(), "missing.dat"), "");
  EXPECT_TRUE(core::write_file(t.game(), "flag.dat", true));
  EXPECT_EQ(core::read_file(t.game(), "flag.dat"), "1");
  EXPECT_TRUE(core::write_file(t.game(), "count.dat", 12));
  EXPECT_EQ(core::read_file(t.game(), "count.dat"), "12");
  // Written directly to the storage to get a Windows line ending: the carriage return must be
  // dropped along with the second line.
  t.storage().write("lines.dat", "first\r\nsecond\n");
  EXPECT_EQ(core::read_file(t.game(), "lines.dat"), "first");
  EXPECT_FALSE(core::write_file(t.game(), "../outside.dat", 1)) << "names never leave the storage";
  t.storage().setWritable(false);
  EXPECT_FALSE(core::write_file(t.game(), "flag.dat", false));
  EXPECT_TRUE(t->log().contains("cannot write flag.dat"));
  // The refused write leaves the earlier content, "1", in place.
  EXPECT_EQ(core::read_file(t.game(), "flag.dat"), "1");
}

TEST(Helpers, FirstSessionFollowsTheStartCounter) {
  TestGame t;
  EXPECT_FALSE(core::fs(t.game()));
  // A new TestGame does not count as a first session, so the settings have to be cleared to reach
  // one.
  progress::clearMainSettings(t.game());
  EXPECT_TRUE(core::fs(t.game()));
  progress::gameProgress(t.game()).set("startCounter", 2);
  EXPECT_FALSE(core::fs(t.game()));
}

TEST(Helpers, DebugLinesAndVibration) {
  TestGame t;
  core::dlog(t.game(), "one", 2, true);
  // Each argument becomes a line of its own, and true is written as 1.
  EXPECT_EQ(t->log().lines(), (std::vector<std::string>{"one", "2", "1"}));
  EXPECT_TRUE(core::wd(t.game(), "note"));
  EXPECT_EQ(t->log().lines().size(), 3u) << "wd writes nothing";
  core::f_immersion_play_effect(t.game(), 5);
  core::f_immersion_stop(t.game());
  // The effect call gives one vibration of 100, and the stop adds none.
  EXPECT_EQ(t.os().vibrations, std::vector<int>{100});
}

}  // namespace
