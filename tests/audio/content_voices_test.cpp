// The voices the game ships: the prompt tables under assets/voice, and every sound and picture the
// content tables name, as the bake leaves them in the content folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "art/catalogue.h"
#include "audio/prompts.h"
#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "content/pictures.h"
#include "core/app_config.h"
#include "tests/support/test_game.h"

namespace {

const char* kLanguages[] = {"en", "es", "ru", "pt"};
const char* kEffects[] = {"snd_button_click",
                          "snd_magic",
                          "snd_yra",
                          "snd_fail",
                          "snd_learn_and_trace_applause",
                          "snd_learn_and_trace_bubble_mass",
                          "snd_learn_and_trace_candy_arrive",
                          "snd_learn_and_trace_candy_fly",
                          "snd_learn_and_trace_duck",
                          "snd_learn_and_trace_shuffle",
                          "snd_victory_en",
                          "snd_victory_es",
                          "snd_victory_ru",
                          "snd_victory_pt"};

std::map<std::string, std::string> readVoiceTable(const std::string& code, std::vector<std::string>& problems) {
  std::ifstream in(std::filesystem::path(ABC_SOURCE_DIR) / "assets" / "voice" / (code + ".tsv"));
  std::map<std::string, std::string> out;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos || tab + 1 >= line.size()) {
      problems.push_back(code + ".tsv line " + std::to_string(n) + ": not NAME<TAB>TEXT");
      continue;
    }
    if (!out.emplace(line.substr(0, tab), line.substr(tab + 1)).second)
      problems.push_back(code + ".tsv line " + std::to_string(n) + ": " + line.substr(0, tab) + " twice");
  }
  return out;
}

TEST(VoiceTables, EveryPromptOnceInEveryLanguageAndNothingElse) {
  for (const char* code : kLanguages) {
    std::vector<std::string> problems;
    const auto table = readVoiceTable(code, problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    std::set<std::string> expected;
    for (const auto& id : audio::promptIds()) expected.insert(std::string(code) + "_" + id);
    if (std::string(code) == "ru")
      for (const auto& name : audio::russianReplacementSounds()) expected.insert(name);
    if (std::string(code) == "es") expected.insert(audio::getLocalSound("letter_1"));  // the borrowed length
    std::set<std::string> names;
    for (const auto& [name, text] : table) names.insert(name);
    EXPECT_EQ(names, expected) << code;
  }
}

// A game that reads only the content folder: no painter, so every picture must be a baked file.
class Baked : public ::testing::Test {
 protected:
  Baked() : game(options()) {
    game->service<core::AppConfig>().contentDir = ABC_CONTENT_DIR;
    game->service<art::Catalogue>().install(ABC_CONTENT_DIR);
  }
  static testing_support::TestGameOptions options() {
    testing_support::TestGameOptions o;
    o.decodeSounds = true;
    return o;
  }
  // Length in seconds, 0 when the sound is missing or does not decode.
  double seconds(const std::string& name) {
    const int frames = game->sounds().lengthFrames(name);
    return frames < 0 ? 0 : frames / double(game->fps());
  }
  void expectSpoken(const std::string& name, double longest) {
    const double s = seconds(name);
    EXPECT_GT(s, 0.2) << name;
    EXPECT_LT(s, longest) << name;
  }
  testing_support::TestGame game;
};

TEST_F(Baked, EveryPromptOfEveryLanguageIsSpoken) {
  for (const char* code : kLanguages)
    for (const auto& id : audio::promptIds()) expectSpoken(std::string(code) + "_" + id, 6);
  for (const auto& name : audio::russianReplacementSounds()) expectSpoken(name, 6);
  expectSpoken(audio::getLocalSound("letter_1"), 3);
}

TEST_F(Baked, EveryLetterNameAndWordIsSpoken) {
  for (const char* code : kLanguages) {
    int words = 0;
    for (int i = 1, n = content::getAlphabetSize(code); i <= n; ++i) {
      expectSpoken(content::getLetterSound(code, i), 4);
      for (int slot = 1, k = content::getLetterPicturesNumber(code, i); slot <= k; ++slot, ++words)
        expectSpoken(content::getPictureSound(game.game(), code, i, slot), 4);
    }
    EXPECT_GT(words, 60) << code;
  }
}

TEST_F(Baked, EveryPictureAndLetterSpriteIsAFile) {
  for (const char* code : kLanguages)
    for (int i = 1, n = content::getAlphabetSize(code); i <= n; ++i) {
      for (int slot = 1, k = content::getLetterPicturesNumber(code, i); slot <= k; ++slot) {
        const std::string name = content::getPictureSprite(game.game(), code, i, slot);
        const engine::Sprite* s = game->sprites().find(name);
        ASSERT_NE(s, nullptr) << code << " " << i << "/" << slot << ": " << name;
        EXPECT_EQ(s->width(), 256) << name;
      }
      for (bool upper : {true, false})
        for (int kind = 1; kind <= 3; ++kind)
          EXPECT_NE(game->sprites().find(content::getLetter(code, i, upper, kind)), nullptr);
    }
  for (const char* code : kLanguages)
    for (const char* set :
         {"spr_new_letters_", "spr_new_letters_gray_", "spr_strip_letters_", "spr_strip_letters_gray_", "spr_letters_",
          "spr_trace_selector_", "spr_trace_lock_"}) {
      const engine::Sprite* s = game->sprites().find(set + std::string(code));
      ASSERT_NE(s, nullptr) << set << code;
      EXPECT_EQ(s->frameCount(), content::getAlphabetSize(code)) << set << code;
    }
}

TEST_F(Baked, EffectsAreShort) {
  for (const char* name : kEffects) {
    const double s = seconds(name);
    EXPECT_GT(s, 0.03) << name;
    EXPECT_LT(s, 2.5) << name;
  }
}

}  // namespace
