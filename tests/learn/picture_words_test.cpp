// Stage one with the voices the game ships: in the first showing of every letter of every language,
// each picture's word is heard to its end before the next picture speaks.
#include <gtest/gtest.h>

#include "content/alphabet.h"
#include "content/pictures.h"
#include "core/session.h"
#include "learn/go_to_learn_and_trace.h"
#include "tests/menu/menu_fixture.h"

namespace {

constexpr int kLeastWordGap = 35;  // frames between the starts of two pictures' words

class StageOneWords : public testing::TestWithParam<const char*> {};

TEST_P(StageOneWords, NoPictureWordIsCutByTheNextOne) {
  const std::string code = GetParam();
  menu_test::MenuGame m({.store = [&](progress::GameProgress& p) { p.set("language", code); }});
  auto& g = m.game();
  for (int letter = 1; letter <= content::getAlphabetSize(m.game(), code); ++letter) {
    learn::goToLearnAndTrace(g, letter - 1);
    m.step(31);
    ASSERT_EQ(g.sceneName(), "learnAndTraceFirstStage");
    g.sounds().clearPlays();
    const int pictures = content::getLetterPicturesNumber(m.game(), code, letter);
    std::vector<std::pair<long, int>> words;  // start frame and length of each picture's word
    for (int frame = 0; frame < 3000 && static_cast<int>(words.size()) < pictures; ++frame) {
      m.step(1);
      for (const auto& p : g.sounds().plays())
        for (int slot = 1; slot <= pictures; ++slot)
          if (p.name == content::getPictureSound(g, letter, slot)) words.push_back({static_cast<long>(g.frame()), p.lengthFrames});
      g.sounds().clearPlays();
    }
    ASSERT_EQ(static_cast<int>(words.size()), pictures) << code << " letter " << letter;
    for (std::size_t k = 1; k < words.size(); ++k) {
      EXPECT_GE(words[k].first - words[k - 1].first, words[k - 1].second) << code << " letter " << letter << " word " << k;
      EXPECT_GE(words[k].first - words[k - 1].first, kLeastWordGap) << code << " letter " << letter;
    }
    g.gotoScene("newMainMenu");
    m.step(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, StageOneWords, testing::Values("en", "es", "ru", "pt"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
