// The voice prompts the game knows by id, and the Russian prompts that replace two of them.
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

// For Russian letters 28, 29 and 30 (hard sign, Y, soft sign) two prompts about words that start
// with the letter have their own wording. Returns the asset to play instead, or "" for none.
std::string russianReplacement(std::string_view id, int letter);
// Every replacement asset, for content checks.
const std::vector<std::string>& russianReplacementSounds();

}  // namespace audio
