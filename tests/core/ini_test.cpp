// Reading INI text: every assignment in order with the first bad line, and single values as the
// time marks are stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini.h"

namespace {

// Two entry points are exercised: iniValue searches for one key in one section, and parseIni
// passes each assignment to a callback. The first uses a table of small texts, the second one text
// mixing good and bad lines whose callback collects what it receives. Together they fix the
// treatment of sections, comments, spacing and errors.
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
    // An absent key and an empty value are different answers: the first gives no value, the second
    // an empty string.
    if (c.value)
      EXPECT_EQ(v, std::optional<std::string>(c.value)) << c.name;
    else
      EXPECT_FALSE(v) << c.name;
  }
}

TEST(Ini, HandsOverEveryAssignmentInOrderAndNamesTheFirstBadLine) {
  std::vector<std::string> seen;
  // The leading three bytes are a UTF-8 byte order mark; it must not become part of the first key,
  // which has an empty section name.
  const int bad = core::parseIni("\xEF\xBB\xBFtop=0\n[a]\nx = 1\nnot an assignment\n[b]\ny: 2 ; note\n[broken\n",
                                 [](void* user, const char* section, const char* key, const char* value) {
                                   // The vector travels through the user pointer because the
                                   // lambda captures nothing.
                                   static_cast<std::vector<std::string>*>(user)->push_back(
                                       std::string(section) + "/" + key + "=" + value);
                                   return std::string_view(key) == "y" ? 0 : 1;
                                 }, &seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"/top=0", "a/x=1", "b/y=2"}));
  EXPECT_EQ(bad, 4) << "the first of the bad lines (4, 6 refused, 7)";
  EXPECT_EQ(core::parseIni("[a]\nx=1\n", [](void*, const char*, const char*, const char*) { return 1; }, nullptr), 0);
}

}  // namespace
