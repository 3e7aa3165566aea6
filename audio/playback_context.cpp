#include "audio/playback_context.h"

#include "core/progress_store.h"
#include "core/session.h"

namespace audio::context {

bool soundOn(engine::Game& game) { return core::gameProgress(game).getBool("sound"); }
std::string storedLanguage(engine::Game& game) { return core::gameProgress(game).getText("language"); }
int currentLetter(engine::Game& game) { return core::session(game).currentLetter; }
std::map<std::string, platform::SoundId>& loadedSounds(engine::Game& game) { return core::session(game).loadedSounds; }

std::string letterSound(engine::Game&, int) { return {}; }
std::string pictureSound(engine::Game&, int, int) { return {}; }

}  // namespace audio::context
