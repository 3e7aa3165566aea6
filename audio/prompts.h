// The voice prompts the game knows by id (a letter's record may name a sound said in place of one).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace audio {

// Every prompt id, in the order the game first speaks them.
const std::vector<std::string>& promptIds();
bool isPromptId(std::string_view id);

// The three inspiration prompts played after a wrong answer.
inline constexpr const char* kInspirationIds[] = {"try_again", "keep_it_up", "you_can_make_it"};

}  // namespace audio
