// The corner's pages as a parent sees them, in the four languages: the progress of a child who
// finished A to C and has four medals of D, and the voices with one word recorded. Each test keeps
// its screenshot in build/screenshots/parents/ for the README.
#include <gtest/gtest.h>

#include <fstream>

#include "art/style.h"
#include "audio/recorded_voices.h"
#include "content/pictures.h"
#include "parents/corner_page.h"
#include "parents/progress_page.h"
#include "parents/voices/voices_page.h"
#include "progress/play_record.h"
#include "progress/protected_map.h"
#include "tests/parents/corner_fixture.h"
#include "tests/support/silent_wav.h"

#include "tests/support/test_game.h"

namespace {

using corner_test::CornerGame;
namespace fs = std::filesystem;

platform::Rgba pixel(const platform::Image& img, int x, int y) {
  const std::uint32_t p = img.pixels[static_cast<std::size_t>(y) * img.w + x];
  return {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p >> 16), 255};
}
bool near(platform::Rgba a, platform::Rgba b) {
  return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
}
std::string show(platform::Rgba c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

fs::path keep(CornerGame& g, const platform::Image& shot, const std::string& name) {
  const fs::path dir = fs::path(ABC_BINARY).parent_path() / "screenshots" / "parents";
  fs::create_directories(dir);
  g.game().renderer().savePng(shot, (dir / name).string());
  return dir / name;
}

CornerGame pageGame(const std::string& language, const fs::path& microphone = {}) {
  auto o = corner_test::cornerOptions(language);
  o.draw = true;
  o.microphoneFile = microphone.string();
  o.store = [language](progress::GameProgress& p) {
    p.set("language", language);
    for (int n = 1; n <= 3; ++n) {
      p.letter(language, n)->status = progress::LetterStatus::Completed;
      for (int slot = 1; slot <= progress::kMedalSlots; ++slot) p.letter(language, n)->medal[slot] = 1;
    }
    p.letter(language, 4)->status = progress::LetterStatus::InProgress;
    for (int slot = 1; slot <= 4; ++slot) p.letter(language, 4)->medal[slot] = 1;
  };
  return CornerGame(o);
}

class Pages : public ::testing::TestWithParam<const char*> {};

TEST_P(Pages, ProgressShowsEachLettersStatusMedalsAndTheMinutesOfTheLastDays) {
  const std::string code = GetParam();
  CornerGame g = pageGame(code);
  // A to C finished over three days; twelve minutes today, five three days ago.
  auto& record = progress::playRecord(g.game());
  const std::int64_t today = record.today();
  core::FlatMap map{{"day_" + std::to_string(today), 12}, {"day_" + std::to_string(today - 3), 5}};
  for (int n = 1; n <= 3; ++n) map["done_" + code + "_" + std::to_string(n)] = static_cast<int>(today - 3 + n);
  ASSERT_TRUE(g.t().storage().write(progress::kPlayRecordFile, progress::encodeProtectedMap(map)));
  record.load();
  g.game().gotoScene("pc_progress");
  g.step(3);
  const platform::Image shot = g.game().screenshot();
  keep(g, shot, "progress-" + code + ".png");

  // A cell's frame tells its status: green finished, gold open, grey locked.
  auto frame = [&](int letter) { return pixel(shot, 24 + ((letter - 1) % 7) * 88 + 4, 138 + ((letter - 1) / 7) * 84 + 42); };
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(near(frame(n), art::style::kGreen)) << n << show(frame(n));
  EXPECT_TRUE(near(frame(4), art::style::kGold)) << show(frame(4));
  EXPECT_TRUE(near(frame(5), art::style::kGrey)) << show(frame(5));
  // Medals of D: four gold, six empty.
  auto medal = [&](int m) { return pixel(shot, 24 + 3 * 88 + 44 + (m % 5 - 2) * 10, 138 + 49 + (m / 5) * 10); };
  for (int m = 0; m < 10; ++m)
    EXPECT_TRUE(near(medal(m), m < 4 ? art::style::kGold : art::style::kWhite)) << m << show(medal(m));
  // Today's bar is drawn (orange), a day without play has none.
  EXPECT_TRUE(near(pixel(shot, 983, 435), art::style::kOrange)) << show(pixel(shot, 983, 435));
  EXPECT_TRUE(near(pixel(shot, 688 + 20 * 11 + 3, 435), art::style::kPaper));
}

TEST_P(Pages, VoicesShowTheLettersAndTheChosenLettersWords) {
  const std::string code = GetParam();
  const fs::path mic = testing_support::freshDirectory("microphone") / "quiet.wav";
  std::ofstream(mic, std::ios::binary) << testing_support::silentWav(1);
  CornerGame g = pageGame(code, mic);
  // One word of B in the grown-up's voice (any Ogg file will do here).
  const std::string word = content::getPictureSound(g.game(), code, 2, 1);
  std::ifstream in(std::string(ABC_CONTENT_DIR) + "/sounds/" + word + ".ogg", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_TRUE(audio::saveRecordedVoice(g.game(), word, bytes));
  g.game().gotoScene("pc_voices");
  g.step(2);
  auto& page = *g.first<parents::voicesPage>();
  g.tap(150, 187);  // the tile of B
  g.step(3);
  EXPECT_EQ(page.letter(), 2);
  ASSERT_GE(page.rows().size(), 2u);
  EXPECT_EQ(page.rows()[1].name, word);
  keep(g, g.game().screenshot(), "voices-" + code + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, Pages, ::testing::Values("en", "es", "ru", "pt"),
                         [](const auto& info) { return std::string(info.param); });

TEST(CornerPages, OpenFromTheCornerAndTheBackKeyReturnsThere) {
  CornerGame g;
  g.enterCorner();
  for (const std::string page : {"pc_progress", "pc_voices"}) {
    auto* link = [&]() -> parents::cornerPageLink* {
      for (auto* l : g.game().all<parents::cornerPageLink>())
        if ((page == "pc_progress") == (l->x < 930)) return l;
      return nullptr;
    }();
    ASSERT_NE(link, nullptr);
    g.tap(link->x, link->y);
    g.step(3);
    EXPECT_EQ(g.scene(), page);
    g.back();
    g.step(3);
    EXPECT_EQ(g.scene(), "pc_andr");
  }
}

// A page's title has a text for every language of the records; one whose record has none reads English.
TEST(CornerPage, TitlesInEveryRecordsLanguageAndEnglishForOneWithout) {
  testing_support::TestGame t;
  core::languageRecords(t.game()).load(std::string(ABC_SOURCE_DIR) + "/tests/fixtures/fifth_language");
  const parents::PageText back{"corner.back"};
  const auto titles = parents::pageTitles(t.game(), back);
  ASSERT_EQ(titles.size(), 5u) << "en, es, ru, pt and the made-up fifth";
  EXPECT_EQ(titles[0], "Back");
  EXPECT_NE(titles[2], titles[0]) << "Russian has its own";
  EXPECT_EQ(titles[4], titles[0]) << "the fifth has no corner texts";
  EXPECT_EQ(std::string(parents::pageText(t.game(), 9, back)), titles[0]) << "nor does a frame no record has";
}

TEST(ProgressPage, WritesShortDatesInEachLanguage) {
  testing_support::TestGame t;
  const std::int64_t newYear = 20'819;  // 2027-01-01
  const std::pair<int, const char*> cases[] = {{0, "1 Jan"}, {1, "1 ene"}, {2, "1 янв"}, {3, "1 jan"}};
  for (const auto& [language, text] : cases) EXPECT_EQ(parents::shortDate(t.game(), newYear, language), text);
  EXPECT_EQ(parents::shortDate(t.game(), 20'605, 0), "1 Jun");
  EXPECT_EQ(parents::shortDate(t.game(), 20'818, 0), "31 Dec");
  EXPECT_EQ(parents::shortDate(t.game(), 19'782, 0), "29 Feb");  // 2024, a leap year
}

// The page's counts come from patterns in the language records: data, never a printf format.
TEST(ProgressPage, FillsOnlyTwoNumbersIntoARecordsPattern) {
  const std::pair<const char*, const char*> cases[] = {
      {"%d of %d letters finished", "3 of 26 letters finished"},
      {"Пройдено букв: %d из %d", "Пройдено букв: 3 из 26"},
      {"%s %n %x %", "%s %n %x %"},  // stands as written instead of reading or writing memory
      {"%d %d %d", "3 26 %d"},
      {"no number", "no number"},
  };
  for (const auto& [pattern, text] : cases) EXPECT_EQ(parents::formatted(pattern, 3, 26), text) << pattern;
}

}  // namespace
