// The protected map file form: what goes in comes out, and anything damaged reads as unreadable.
#include <gtest/gtest.h>

#include "progress/protected_map.h"

namespace {

using core::FlatMap;

TEST(ProtectedMap, KeepsBooleansIntegersAndTextOfAnyKind) {
  // The values cover what a text form could lose: a negative number, the largest int, quotes and
  // backslashes, letters outside ASCII, control characters and an empty key.
  const FlatMap map = {{"b", true},         {"f", false},   {"i", -42},       {"big", 2147483647},
                       {"quote", "a\"b\\c"}, {"ru", "Аа"},   {"ctl", "x\ny\t"}, {"", "empty key"}};
  const auto back = progress::decodeProtectedMap(progress::encodeProtectedMap(map));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, map);
}

TEST(ProtectedMap, TheSameMapAlwaysGivesTheSameSortedBytes) {
  FlatMap a, b;
  // The same keys go in in opposite orders, so equal bytes cannot come from the order of
  // insertion.
  for (const char* k : {"zeta", "alpha", "10", "2"}) a[k] = 1;
  for (const char* k : {"2", "10", "alpha", "zeta"}) b[k] = 1;
  EXPECT_EQ(progress::encodeProtectedMap(a), progress::encodeProtectedMap(b));
  // Keys sort as text, so "10" comes before "2". The body is JSON without spaces; the tag and
  // checksum are not part of it.
  EXPECT_EQ(progress::encodeBody(a), R"({"10":1,"2":1,"alpha":1,"zeta":1})");
}

TEST(ProtectedMap, ValuesThatAreNotFlatAreDroppedButTheRestIsKept) {
  // "huge" is beyond the largest int, 2147483647, and is dropped instead of being cut down to some
  // other number. Each dropped key leaves its neighbours alone.
  const std::string body = R"({"keep":1,"real":1.5,"list":[1],"map":{"a":1},"none":null,"huge":99999999999})";
  // wrapBody supplies a matching header, so only the values in the body are being tested.
  const auto back = progress::decodeProtectedMap(progress::wrapBody(body));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (FlatMap{{"keep", 1}}));
}

TEST(ProtectedMap, DamagedFilesAreUnreadable) {
  const std::string good = progress::encodeProtectedMap({{"status", 3}, {"medal", 0}});
  // The undamaged bytes must decode first, or a decoder that refused everything would pass the
  // whole table.
  ASSERT_TRUE(progress::decodeProtectedMap(good));
  std::string wrongTag = good;
  wrongTag[0] = 'X';
  std::string badCrcDigit = good;
  badCrcDigit[progress::kProtectedMapTag.size() + 1] = 'z';
  // The first cases spoil the header or the length. The wrapped ones have a correct checksum, so
  // they are refused for their content: valid JSON that is not an object, or JSON that breaks off.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"header only", good.substr(0, progress::kProtectedMapTag.size() + 10)},
      {"truncated body", good.substr(0, good.size() - 1)},
      {"one more byte", good + " "},
      {"wrong tag", wrongTag},
      {"older tag", "ABCMAP0" + good.substr(progress::kProtectedMapTag.size())},
      {"checksum not hex", badCrcDigit},
      {"plain JSON", R"({"status":3,"medal":0})"},
      {"array body", progress::wrapBody("[1,2,3]")},
      {"number body", progress::wrapBody("7")},
      {"text body", progress::wrapBody("\"status\"")},
      {"broken JSON", progress::wrapBody("{\"status\":")},
  };
  for (const auto& c : cases) EXPECT_FALSE(progress::decodeProtectedMap(c.bytes)) << c.what;
}

TEST(ProtectedMap, EveryFlippedByteIsNoticed) {
  const std::string good = progress::encodeProtectedMap({{"language", "es"}, {"sound", true}, {"exit", 2}});
  for (std::size_t i = 0; i < good.size(); ++i)
    for (unsigned char bit : {0x01, 0x20, 0x80}) {
      // Each try starts from the good bytes with one bit changed. 0x20 swaps the case of an ASCII
      // letter, for example 'a' (0x61) and 'A' (0x41), and 0x80 leaves the ASCII range.
      std::string bad = good;
      bad[i] = static_cast<char>(bad[i] ^ bit);
      const auto back = progress::decodeProtectedMap(bad);
      // A flip in the hex digits' letter case still names the same checksum; nothing else may pass.
      if (back) {
        EXPECT_EQ(*back, *progress::decodeProtectedMap(good)) << "byte " << i;
      }
    }
}

// A round trip would pass with any checksum both sides agree on. This pins the algorithm itself,
// so that files already on a device stay readable.
TEST(ProtectedMap, Crc32MatchesTheStandardCheckValue) { EXPECT_EQ(progress::crc32("123456789"), 0xCBF43926u); }

}  // namespace
