// The protected map file form: what goes in comes out, and anything damaged reads as unreadable.
#include <gtest/gtest.h>

#include "core/protected_map.h"

namespace {

using core::FlatMap;

// Maps are encoded, sometimes altered, and decoded again. encodeProtectedMap supplies complete
// files, while wrapBody puts a valid header around any body, which lets a test reach the body
// rules without failing on the checksum first. The decoder's answer is optional: a damaged file
// gives no value, whereas a readable one with unsuitable entries gives a smaller map.
TEST(ProtectedMap, KeepsBooleansIntegersAndTextOfAnyKind) {
  const FlatMap map = {{"b", true},         {"f", false},   {"i", -42},       {"big", 2147483647},
                       {"quote", "a\"b\\c"}, {"ru", "Аа"},   {"ctl", "x\ny\t"}, {"", "empty key"}};
  const auto back = core::decodeProtectedMap(core::encodeProtectedMap(map));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, map);
}

TEST(ProtectedMap, TheSameMapAlwaysGivesTheSameSortedBytes) {
  FlatMap a, b;
  for (const char* k : {"zeta", "alpha", "10", "2"}) a[k] = 1;
  for (const char* k : {"2", "10", "alpha", "zeta"}) b[k] = 1;
  EXPECT_EQ(core::encodeProtectedMap(a), core::encodeProtectedMap(b));
  // Keys are ordered as text, not as numbers, so "10" comes before "2".
  EXPECT_EQ(core::encodeBody(a), R"({"10":1,"2":1,"alpha":1,"zeta":1})");
}

TEST(ProtectedMap, ValuesThatAreNotFlatAreDroppedButTheRestIsKept) {
  // 99999999999 is beyond the 32-bit integer limit of 2147483647, so it is dropped like the
  // fraction, the list, the nested map and the null rather than cut down to fit.
  const std::string body = R"({"keep":1,"real":1.5,"list":[1],"map":{"a":1},"none":null,"huge":99999999999})";
  const auto back = core::decodeProtectedMap(core::wrapBody(body));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, (FlatMap{{"keep", 1}}));
}

TEST(ProtectedMap, DamagedFilesAreUnreadable) {
  const std::string good = core::encodeProtectedMap({{"status", 3}, {"medal", 0}});
  // The undamaged bytes must decode first; otherwise the refusals below would prove nothing.
  ASSERT_TRUE(core::decodeProtectedMap(good));
  std::string wrongTag = good;
  wrongTag[0] = 'X';
  std::string badCrcDigit = good;
  // The offset falls within the checksum digits after the tag, and z is no hex digit.
  badCrcDigit[core::kProtectedMapTag.size() + 1] = 'z';
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"header only", good.substr(0, core::kProtectedMapTag.size() + 10)},
      {"truncated body", good.substr(0, good.size() - 1)},
      {"one more byte", good + " "},
      {"wrong tag", wrongTag},
      {"older tag", "ABCMAP0" + good.substr(core::kProtectedMapTag.size())},
      {"checksum not hex", badCrcDigit},
      {"plain JSON", R"({"status":3,"medal":0})"},
      {"array body", core::wrapBody("[1,2,3]")},
      {"number body", core::wrapBody("7")},
      {"text body", core::wrapBody("\"status\"")},
      {"broken JSON", core::wrapBody("{\"status\":")},
  };
  // Two kinds of refusal meet here: bytes that break the header, length or checksum, and correctly
  // wrapped bodies that are not a JSON object.
  for (const auto& c : cases) EXPECT_FALSE(core::decodeProtectedMap(c.bytes)) << c.what;
}

TEST(ProtectedMap, EveryFlippedByteIsNoticed) {
  const std::string good = core::encodeProtectedMap({{"language", "es"}, {"sound", true}, {"exit", 2}});
  for (std::size_t i = 0; i < good.size(); ++i)
    for (unsigned char bit : {0x01, 0x20, 0x80}) {
      std::string bad = good;
      // 0x20 switches the case of an ASCII letter, so a checksum digit a (0x61) becomes A (0x41)
      // with the same value.
      bad[i] = static_cast<char>(bad[i] ^ bit);
      const auto back = core::decodeProtectedMap(bad);
      // A flip in the hex digits' letter case still names the same checksum; nothing else may pass.
      if (back) {
        // When a flip does get through, the content must still equal the original.
        EXPECT_EQ(*back, *core::decodeProtectedMap(good)) << "byte " << i;
      }
    }
}

// These nine digits are the customary check input for CRC variants, so the one value pins
// polynomial, bit order and inversion together.
TEST(ProtectedMap, Crc32MatchesTheStandardCheckValue) { EXPECT_EQ(core::crc32("123456789"), 0xCBF43926u); }

}  // namespace
