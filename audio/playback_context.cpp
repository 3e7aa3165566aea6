/*
 * Small lookups for playback: the sound switch and stored language come from the stored settings,
 * while the current letter and the open streams come from the session.
 */
#include "audio/playback_context.h"

#include "content/alphabet.h"
#include "content/pictures.h"
#include "core/session.h"
#include "core/stored_settings.h"

namespace audio::context {

bool soundOn(engine::Game& game) { return core::storedSettings(game).getBool("sound"); }
std::string storedLanguage(engine::Game& game) { return core::storedSettings(game).getText("language"); }
int currentLetter(engine::Game& game) { return core::session(game).currentLetter; }
std::map<std::string, platform::SoundId>& loadedSounds(engine::Game& game) { return core::session(game).loadedSounds; }

// Looked up in the session's language, which is a separate value from the one storedLanguage
// returns.
std::string letterSound(engine::Game& game, int letter) {
  return content::getLetterSound(game, core::session(game).language, letter);
}
std::string pictureSound(engine::Game& game, int letter, int slot) {
  return content::getPictureSound(game, core::session(game).language, letter, slot);
}

}  // namespace audio::context
