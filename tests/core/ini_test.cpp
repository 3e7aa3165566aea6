// Reading values out of INI text as the time marks are stored.
#include <gtest/gtest.h>

#include "core/ini.h"

namespace {

TEST(Ini, FindsTheValueOfAKeyInItsSection) {
  const struct {
    const char* name;
    const char* text;
    const char* value;  // null: not found
  } cases[] = {
      {"plain", "[main]\nstarttime=1500\n", "1500"},
      {"spaces and colon", "  [ main ]\r\n starttime :  77 \r\n", "77"},
      {"other section", "[other]\nstarttime=1\n[main]\nx=2\n", nullptr},
      {"no section", "starttime=5\n", nullptr},
      {"last wins", "[main]\nstarttime=1\nstarttime=2", "2"},
      {"comments", "; note\n# note\n[main]\nstarttime=9 ; set at start\n", "9"},
      {"semicolon inside value", "[main]\nstarttime=a;b\n", "a;b"},
      {"empty value", "[main]\nstarttime=\n", ""},
      {"garbage", "garbage without a section", nullptr},
      {"key is a prefix", "[main]\nstarttimes=4\n", nullptr},
  };
  for (const auto& c : cases) {
    const auto v = core::iniValue(c.text, "main", "starttime");
    if (c.value)
      EXPECT_EQ(v, std::optional<std::string>(c.value)) << c.name;
    else
      EXPECT_FALSE(v) << c.name;
  }
}

}  // namespace
