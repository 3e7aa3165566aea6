// The tests' fresh directories: empty and their own, and gone once the test that made them ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/test_game.h"

namespace {

namespace fs = std::filesystem;

int entries(const fs::path& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
  return n;
}

// Made outside any test: stays for the whole suite.
class FreshDirectory : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ofSuite = testing_support::freshDirectory("suite"); }
  static fs::path ofSuite;
};
fs::path FreshDirectory::ofSuite;

TEST_F(FreshDirectory, IsEmptyAndItsOwn) {
  const auto a = testing_support::freshDirectory("probe");
  const auto b = testing_support::freshDirectory("probe");
  EXPECT_NE(a, b);
  for (const auto& d : {a, b, ofSuite}) {
    ASSERT_TRUE(fs::is_directory(d)) << d;
    EXPECT_EQ(entries(d), 0) << d;
  }
  testing_support::TestGame game;  // with its data directory
  EXPECT_TRUE(fs::is_directory(game.dir()));
}

// Runs the test above in a process of its own with its own temporary folder, and counts what is left.
int leftAfterARun(const std::string& environment) {
  const auto tmp = testing_support::freshDirectory("tmp");
  const std::string cmd = "TMPDIR=" + tmp.string() + " " + environment + " " +
                          fs::read_symlink("/proc/self/exe").string() + " --gtest_filter=FreshDirectory.IsEmptyAndItsOwn >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return -1;
  return entries(tmp);
}

TEST(FreshDirectories, NoneOutlivesTheRun) { EXPECT_EQ(leftAfterARun(""), 0); }

TEST(FreshDirectories, KeptWhenAskedForALook) {
  // The test's two, the game's and the suite's.
  EXPECT_EQ(leftAfterARun("ABC_KEEP_TEST_DIRS=1"), 4);
}

}  // namespace
