// Reading outside input within limits: only regular files up to a cap, JSON only up to a depth.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/bounded_read.h"
#include "tests/support/test_game.h"

namespace {

namespace fsys = std::filesystem;

// Runs a table of paths and a table of JSON texts through the two readers and compares each
// outcome with the expected one. The paths lie in one directory and are read with a cap of 1000
// bytes. Most of the deep texts come from nested, which puts inner between depth opening and depth
// closing brackets: nested(2, '[', ']') gives [[1]].
std::string nested(int depth, char open, char close, const std::string& inner = "1") {
  return std::string(depth, open) + inner + std::string(depth, close);
}

TEST(BoundedRead, ReadsOnlyRegularFilesUpToTheirCap) {
  const auto dir = testing_support::freshDirectory("bounded");
  std::ofstream(dir / "small.txt") << "hello";
  std::ofstream(dir / "big.txt") << std::string(2000, 'x');
  fsys::create_directory(dir / "folder");
  fsys::create_symlink(dir / "small.txt", dir / "to_small");
  // This link leads to a device that never ends, while to_small leads to an ordinary file and must
  // be read: a link is judged by its target.
  fsys::create_symlink("/dev/zero", dir / "to_zero");
  fsys::create_symlink(dir / "gone.txt", dir / "dangling");
  // Nothing ever writes to this pipe, so a reader that opened it in the ordinary blocking way
  // would hang the test instead of failing it.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string expected;  // the bytes, or the start of the error
    bool read;
  };
  const Case cases[] = {
      {"small.txt", "hello", true},
      {"to_small", "hello", true},
      {"big.txt", "larger than 1000 bytes", false},
      {"folder", "not a regular file", false},
      {"to_zero", "not a regular file", false},
      {"fifo", "not a regular file", false},
      {"dangling", platform::kMissing, false},
      {"absent.txt", platform::kMissing, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = platform::readRegularFile(dir / c.name, 1000);
    EXPECT_EQ(got.bytes.has_value(), c.read);
    // On refusal only the start of the error is compared: rfind with position 0 can match nowhere
    // but at the beginning.
    if (c.read) EXPECT_EQ(got.bytes.value_or(""), c.expected);
    else EXPECT_EQ(got.error.rfind(c.expected, 0), 0u) << got.error;
  }
}

TEST(BoundedRead, JsonDeeperThanTheLimitIsRefusedWhole) {
  struct Case {
    const char* name;
    std::string text;
    bool taken;
  };
  const Case cases[] = {
      {"arrays 100000 deep", nested(100000, '[', ']'), false},
      {"objects 100000 deep", [] {
         // Each level opens with the five characters {"a": and nested repeats only a single one,
         // so this text is built by hand.
         std::string s;
         for (int i = 0; i < 100000; ++i) s += "{\"a\":";
         return s + "1" + std::string(100000, '}');
       }(),
       false},
      {"deep inside a shallow list", "[1,2," + nested(5000, '[', ']') + "]", false},
      {"unclosed and deep", std::string(100000, '['), false},
      {"exactly the limit", nested(platform::kJsonDepth, '[', ']'), true},
      {"one past the limit", nested(platform::kJsonDepth + 1, '[', ']'), false},
      {"a plain object", R"({"a":[1,{"b":"c"}]})", true},
      {"not JSON", "[1,", false},
      {"a deep text is only text", "\"" + std::string(100000, '[') + "\"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::parseJson(c.text).has_value(), c.taken);
  }
  // The second argument replaces the default limit. The number inside does not count as a level:
  // two arrays pass a limit of 2 and three do not.
  EXPECT_TRUE(platform::parseJson("[[1]]", 2));
  EXPECT_FALSE(platform::parseJson("[[[1]]]", 2));
}

}  // namespace
