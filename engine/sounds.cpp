#include "engine/sounds.h"

#include <cmath>

#include "engine/game.h"

namespace engine {

platform::SoundId SoundBank::sound(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  platform::SoundId id = -1;
  const std::string file = resolver_ ? resolver_(name) : std::string();
  if (!file.empty()) id = game_.audio().load(file);
  if (id < 0) game_.log().line("sound missing: " + name);
  loaded_[name] = id;  // a miss is remembered too, so it is logged once
  return id;
}

bool SoundBank::exists(const std::string& name) { return sound(name) >= 0; }

int SoundBank::lengthFrames(platform::SoundId id) const {
  if (id < 0) return -1;
  return static_cast<int>(std::ceil(game_.audio().lengthSeconds(id) * game_.fps() - 1e-9));
}

int SoundBank::lengthFrames(const std::string& name) { return lengthFrames(sound(name)); }

platform::VoiceId SoundBank::play(const std::string& name, double gain, int priority, bool loop) {
  return playLoaded(sound(name), name, gain, priority, loop);
}

platform::SoundId SoundBank::loadFile(const std::string& path) { return game_.audio().load(path); }

void SoundBank::forget(platform::SoundId id) {
  if (id >= 0) game_.audio().unload(id);
}

platform::VoiceId SoundBank::playLoaded(platform::SoundId id, const std::string& label, double gain, int priority,
                                        bool loop) {
  if (record_) plays_.push_back({label, gain, priority, loop, lengthFrames(id)});
  if (id < 0) return -1;
  return game_.audio().play(id, gain, priority, loop);
}

}  // namespace engine
