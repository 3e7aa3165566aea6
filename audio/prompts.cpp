#include "audio/prompts.h"

#include <algorithm>
#include <array>

namespace audio {

namespace {
constexpr int kFirstSpecialLetter = 28;
constexpr std::array<const char*, 3> kThisPictureStartsWith = {"snd_ru_tv_znak", "snd_ru_bukva_Y", "snd_ru_mgk_znak"};
constexpr std::array<const char*, 3> kGuessThePicture = {"ru_ugadai_tv_znak", "ru_ugadai_bukva_Y",
                                                         "ru_ugadai_mgk_znak"};
}  // namespace

const std::vector<std::string>& promptIds() {
  static const std::vector<std::string> ids = {"hello_baby",
                                               "you_want_to_play_with_letters",
                                               "parents_corner",
                                               "for_grown_ups",
                                               "loading",
                                               "bye_bye_come_back_soon",
                                               "choose_a_letter",
                                               "choose_the_next_letter",
                                               "repeat_after_me",
                                               "this_picture_starts_with",
                                               "outline_all_letters",
                                               "guess_the_picture_that_starts",
                                               "lets_play_with_the_letters",
                                               "connect_the_letters_with_their",
                                               "great",
                                               "how_clever",
                                               "i_am_impressed",
                                               "outstanding",
                                               "wonderful",
                                               "you_are_the_best",
                                               "correct",
                                               "try_again",
                                               "keep_it_up",
                                               "you_can_make_it",
                                               "take_your_candy",
                                               "youve_learned_the_letter",
                                               "way_to_go"};
  return ids;
}

bool isPromptId(std::string_view id) {
  const auto& ids = promptIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string russianReplacement(std::string_view id, int letter) {
  const int slot = letter - kFirstSpecialLetter;
  if (slot < 0 || slot >= 3) return {};
  if (id == "this_picture_starts_with") return kThisPictureStartsWith[slot];
  if (id == "guess_the_picture_that_starts") return kGuessThePicture[slot];
  return {};
}

const std::vector<std::string>& russianReplacementSounds() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out(kThisPictureStartsWith.begin(), kThisPictureStartsWith.end());
    out.insert(out.end(), kGuessThePicture.begin(), kGuessThePicture.end());
    return out;
  }();
  return names;
}

}  // namespace audio
