// A pack's files count only when their bytes are what their names say; and a language whose files
// on disk do not (an older build kept whatever came) is not ready, and its wrong files are fetched again.
#include <gtest/gtest.h>

#include "languages/packs/loaded.h"
#include "languages/packs/obj_file.h"
#include "languages/packs/pack_check.h"
#include "tests/languages/language_fixture.h"

namespace {

using namespace language_test;

// Works on its own copy and turns one bit over, so the length stays the same: 'a' (0x61) would
// become 'q' (0x71). The position must lie inside the bytes, so empty input is not allowed.
std::string flipped(std::string bytes, std::size_t at) {
  bytes[at] ^= 0x10;
  return bytes;
}

// The bytes come from a function, so a fixture is read when its case runs and not while the table
// is built at start-up. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct CheckCase {
  const char* name;
  const char* file;
  std::function<std::string()> bytes;
  bool fits;
};
// Makes Google Test show the case's name instead of a dump of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

const std::string kHtml = "<!DOCTYPE html>\n<html><head><title>Log in</title></head><body>Wi-Fi</body></html>\n";

// Names ending in .ogg, .png or .tsv must hold what they promise, while gopa.ini passes with any
// bytes except none at all. The cut picture loses 20 bytes: the closing IEND chunk of a PNG takes
// 12, so the cut reaches into the chunk before it. A flipped byte leaves the length right, but Ogg
// pages and PNG chunks carry checksums that no longer match.
const CheckCase kCases[] = {
    {"RealVoice", "great.ogg", [] { return packBytes("great.ogg"); }, true},
    {"RealPicture", "pic_1_1.png", [] { return packBytes("pic_1_1.png"); }, true},
    {"RealWords", "words.tsv", [] { return packBytes("words.tsv"); }, true},
    {"OtherNameAnyBytes", "gopa.ini", [] { return kHtml; }, true},
    {"VoiceAsHtml", "great.ogg", [] { return kHtml; }, false},
    {"PictureAsHtml", "pic_1_1.png", [] { return kHtml; }, false},
    {"WordsAsHtml", "words.tsv", [] { return kHtml; }, false},
    {"EmptyVoice", "great.ogg", [] { return std::string(); }, false},
    {"EmptyOther", "gopa.ini", [] { return std::string(); }, false},
    {"VoiceCutInItsFirstPage", "great.ogg", [] { return packBytes("great.ogg").substr(0, 40); }, false},
    {"VoiceHeaderByteFlipped", "great.ogg", [] { return flipped(packBytes("great.ogg"), 30); }, false},
    {"PictureAsVoice", "great.ogg", [] { return packBytes("pic_1_1.png"); }, false},
    {"VoiceAsPicture", "pic_1_1.png", [] { return packBytes("great.ogg"); }, false},
    {"PictureCutBeforeItsEnd", "pic_1_1.png", [] { auto b = packBytes("pic_1_1.png"); return b.substr(0, b.size() - 20); }, false},
    {"PictureDataByteFlipped", "pic_1_1.png", [] { auto b = packBytes("pic_1_1.png"); return flipped(b, b.size() / 2); }, false},
    {"WordsNamingAPath", "words.tsv", [] { return std::string("word\t1\t1\tavion\t../word_1_1\tpic_1_1\t2708\n"); }, false},
};

class PackCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(PackCheck, TheBytesFitTheNameOrSayWhyNot) {
  const CheckCase& c = GetParam();
  // An empty text means that the file fits. Any other text is the reason against it, printed when
  // a case that should fit is refused.
  const std::string fault = languages::packFileFault(c.file, c.bytes());
  EXPECT_EQ(fault.empty(), c.fits) << fault;
}

INSTANTIATE_TEST_SUITE_P(Files, PackCheck, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// French on disk from an older build: whole but for one file that is a login page.
TEST(PackOnDisk, AWrongFileKeepsTheLanguageFromReadyAndIsFetchedAgain) {
  MenuGame m;
  auto& storage = m.t().storage();
  storage.makeDirectory("fr");
  const std::vector<std::string> files{"great.ogg", "pic_1_1.png", "words.tsv"};
  for (const auto& f : files) storage.write("fr/" + f, packBytes(f));
  EXPECT_TRUE(languages::loaded(m.game(), "fr", files));
  storage.write("fr/great.ogg", kHtml);
  // The first loaded() call has already judged this file. The test then replaces it by hand, so
  // the earlier result has to be dropped before asking again.
  languages::forgetPackFileCheck(m.game(), "fr", "great.ogg");
  EXPECT_FALSE(languages::loaded(m.game(), "fr", files));

  useServer(m);
  m.t().http().answer(std::string(kBase) + "get_list.php?ln=en&mode=1", {200, listReply(files)});
  m.t().http().answer(std::string(kBase) + "get_list.php?ln=fr&mode=2", {200, listReply(files)});
  for (const auto& f : files) m.t().http().answer(std::string(kBase) + "fr/" + f, {200, packBytes(f), 5});
  openList(m);
  m.step(2);
  ASSERT_TRUE(entry(m, "fr"));
  EXPECT_FALSE(entry(m, "fr")->ready);
  tapEntry(m, "fr");
  for (int f = 0; f < 300 && m.scene() != "newMainMenu"; ++f) m.step(1);
  EXPECT_EQ(m.progress().getText("language"), "fr");
  EXPECT_EQ(*storage.read("fr/great.ogg"), packBytes("great.ogg"));
  // Takes the name after the last slash of each file request, repeats included, so fetching
  // great.ogg twice would fail the comparison as well.
  std::vector<std::string> fetched;
  for (const auto& url : m.t().http().requested())
    if (url.find("/fr/") != std::string::npos) fetched.push_back(url.substr(url.rfind('/') + 1));
  EXPECT_EQ(fetched, std::vector<std::string>{"great.ogg"}) << "only the wrong file";
}

}  // namespace
