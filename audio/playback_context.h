// What playback reads from the rest of the game: the sound switch, the stored language, the letter
// being learned, and where the open streams are kept. One place, so the playback rules stay plain.
#pragma once
#include <map>
#include <string>

#include "engine/game.h"

namespace audio::context {

bool soundOn(engine::Game& game);
std::string storedLanguage(engine::Game& game);
int currentLetter(engine::Game& game);
std::map<std::string, platform::SoundId>& loadedSounds(engine::Game& game);

}  // namespace audio::context

namespace audio::context {

// The sound asset of a letter's name and of a picture's word in the current alphabet (the session's
// content language); "" for none.
std::string letterSound(engine::Game& game, int letter);
std::string pictureSound(engine::Game& game, int letter, int slot);

}  // namespace audio::context
