#include "audio/playback_context.h"

namespace audio::context {

namespace {
struct Interim {
  bool sound = true;
  std::string language = "en";
  int currentLetter = 1;
  std::map<std::string, platform::SoundId> loadedSounds;
};
}  // namespace

bool soundOn(engine::Game& game) { return game.service<Interim>().sound; }
std::string storedLanguage(engine::Game& game) { return game.service<Interim>().language; }
int currentLetter(engine::Game& game) { return game.service<Interim>().currentLetter; }
std::map<std::string, platform::SoundId>& loadedSounds(engine::Game& game) {
  return game.service<Interim>().loadedSounds;
}

}  // namespace audio::context

namespace audio::context {

std::string letterSound(engine::Game&, int) { return {}; }
std::string pictureSound(engine::Game&, int, int) { return {}; }

}  // namespace audio::context
