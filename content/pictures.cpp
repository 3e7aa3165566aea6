#include "content/pictures.h"

#include <array>
#include <map>
#include <utility>

#include "content/alphabet.h"
#include "content/content_tables.h"
#include "content/pack_words.h"
#include "core/session.h"

namespace content {

namespace {

// English cells whose picture was redrawn or borrowed from another set.
const std::map<std::pair<int, int>, const char*>& englishRedrawn() {
  static const std::map<std::pair<int, int>, const char*> cells{
      {{3, 3}, "spr_picture_en_3_4"},   {{4, 1}, "spr_picture_es_22_1"},  {{5, 1}, "spr_picture_en_5_4"},
      {{5, 3}, "spr_picture_en_5_5"},   {{7, 2}, "spr_picture_en_7_5"},   {{9, 1}, "spr_picture_en_9_4"},
      {{9, 2}, "spr_picture_en_9_5"},   {{15, 3}, "spr_picture_es_17_1"}, {{19, 1}, "spr_picture_en_19_4"},
      {{21, 1}, "spr_picture_en_21_5"}, {{21, 3}, "spr_picture_en_21_4"}};
  return cells;
}

struct Exclusion {
  int current;
  std::array<int, 6> others;  // 0 ends the list
};

// Russian pictures that would also fit another letter: mostly words with Ъ, Ы or Ь inside.
constexpr std::array<Exclusion, 10> kRussianExclusions{{{3, {28}},
                                                        {5, {29}},
                                                        {12, {30}},
                                                        {13, {30}},
                                                        {14, {29}},
                                                        {16, {28}},
                                                        {17, {30}},
                                                        {26, {29}},
                                                        {29, {2, 24, 25, 26}},
                                                        {30, {1, 4, 5, 12, 17, 31}}}};

bool cellExists(const std::string& code, int letter, int slot) {
  return slot >= 1 && slot <= getLetterPicturesNumber(code, letter);
}

const WordLine* cell(engine::Game& game, const std::string& code, int letter, int slot) {
  if (!cellExists(code, letter, slot)) return nullptr;
  return game.service<ContentTables>().table(code).word(letter, slot);
}

}  // namespace

int getLetterPicturesNumber(const std::string& code, int letter) {
  if (!isBuiltIn(code) || letter < 1 || letter > getAlphabetSize(code)) return 0;
  if (code == "en" && letter == 24) return 1;
  if (code == "es" && letter == 18) return 2;
  if (code == "es" && (letter == 24 || letter == 25)) return 1;
  return 3;
}

int getLetterRandomPictureIndex(engine::Game& game, const std::string& code, int letter) {
  const int n = getLetterPicturesNumber(code, letter);
  return n <= 1 ? 1 : 1 + game.irandom(n - 1);
}

std::string englishPictureSprite(int letter, int slot) {
  if (!cellExists("en", letter, slot)) return {};
  const auto& redrawn = englishRedrawn();
  if (auto it = redrawn.find({letter, slot}); it != redrawn.end()) return it->second;
  return "spr_picture_en_" + std::to_string(letter) + "_" + std::to_string(slot);
}

std::string getPictureSprite(engine::Game& game, const std::string& code, int letter, int slot) {
  if (!cellExists(code, letter, slot)) return {};
  const auto& pack = packWords(game);
  if (const WordLine* w = pack.word(code, letter, slot)) return packSpriteName(pack.code, w->sprite);
  if (code == "en") return englishPictureSprite(letter, slot);
  const WordLine* w = cell(game, code, letter, slot);
  if (!w) return {};
  if (code == "es" && w->sprite.starts_with("spr_picture_en_"))
    game.log().line("es picture from the English set: letter " + std::to_string(letter) + " slot " +
                    std::to_string(slot) + " " + w->sprite);
  return w->sprite;
}

std::string getPictureSound(engine::Game& game, const std::string& code, int letter, int slot) {
  if (packWords(game).word(code, letter, slot)) return {};  // a pack's word is streamed from its file
  const WordLine* w = cell(game, code, letter, slot);
  return w ? w->sound : std::string();
}

std::string pictureWord(engine::Game& game, const std::string& code, int letter, int slot) {
  if (!cellExists(code, letter, slot)) return {};
  if (const WordLine* pack = packWords(game).word(code, letter, slot)) return pack->word;
  const WordLine* w = cell(game, code, letter, slot);
  return w ? w->word : std::string();
}

std::string pictureStandsIn(engine::Game& game, const std::string& code, int letter, int slot) {
  if (!cellExists(code, letter, slot)) return {};
  if (const WordLine* pack = packWords(game).word(code, letter, slot)) return pack->standsIn;
  const WordLine* w = cell(game, code, letter, slot);
  return w ? w->standsIn : std::string();
}

int getLetterPicturesNumber(engine::Game& game, int letter) {
  return getLetterPicturesNumber(core::session(game).language, letter);
}

int getLetterRandomPictureIndex(engine::Game& game, int letter) {
  return getLetterRandomPictureIndex(game, core::session(game).language, letter);
}

std::string getPictureSprite(engine::Game& game, int letter, int slot) {
  return getPictureSprite(game, core::session(game).language, letter, slot);
}

std::string getPictureSound(engine::Game& game, int letter, int slot) {
  return getPictureSound(game, core::session(game).language, letter, slot);
}

std::string pictureWord(engine::Game& game, int letter, int slot) {
  return pictureWord(game, core::session(game).language, letter, slot);
}

bool isExcludedPair(int current, int other, int alphabetSize) {
  if (current > alphabetSize) current -= alphabetSize;
  if (other > alphabetSize) other -= alphabetSize;
  for (const Exclusion& e : kRussianExclusions) {
    if (e.current != current) continue;
    for (int o : e.others)
      if (o == other) return true;
  }
  return false;
}

bool exclude_new_words(engine::Game& game, int current, int other, int alphabetSize) {
  if (!isExcludedPair(current, other, alphabetSize)) return false;
  game.log().line("exclude_new_words: letter " + std::to_string(current) + " excludes " + std::to_string(other));
  return true;
}

}  // namespace content
