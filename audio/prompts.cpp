/*
 * Holds the fixed list of prompt ids and tells whether a text is one of them. Both functions read
 * the same list, so an id added to it is accepted by the check at once.
 */
#include "audio/prompts.h"

#include <algorithm>

namespace audio {

const std::vector<std::string>& promptIds() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Playback joins a language code and an id into an asset name, as "en" and "great" give
  // "en_great", so respelling an id here changes which asset is asked for.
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

// The whole id must match, case included: "great" passes, "Great" and an empty text do not. In a
// built-in language, playback stays silent for an id that fails here.
bool isPromptId(std::string_view id) {
  const auto& ids = promptIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace audio
