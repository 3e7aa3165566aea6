/*
 * Finds sounds by name, decodes them, and plays them through the game's audio. A name goes through
 * sound(), which tries the decoded map, then remembered misses, then the override, and last the
 * resolver's file. Decoded sounds share a budget of seconds; lengths outlive them, so a length can
 * be answered after the sound itself was let go.
 */
#include "engine/sounds.h"

#include <cmath>

#include "engine/game.h"

namespace engine {

platform::SoundId SoundBank::sound(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.id;
  }
  // Only a miss ends here. A name with a known length whose sound was evicted goes on and is
  // decoded again.
  if (auto known = lengths_.find(name); known != lengths_.end() && known->second < 0) return -1;
  platform::SoundId id = override_ ? override_(name) : -1;
  if (id < 0) {
    const std::string file = resolver_ ? resolver_(name) : std::string();
    id = file.empty() ? -1 : game_.audio().load(file);
  }
  if (id < 0) {
    game_.log().line("sound missing: " + name);
    lengths_[name] = -1;  // a miss is remembered too, so it is logged once
    return -1;
  }
  const double seconds = game_.audio().lengthSeconds(id);
  loaded_[name] = {id, seconds, ++uses_, -1};
  lengths_[name] = lengthFrames(id);
  decodedSeconds_ += seconds;
  // The new sound has no voice yet and would look idle, so its name is passed as the one to keep.
  evictBeyondBudget(name);
  return id;
}

// With 50 s held and 20 s added, 70 is over 60: an idle 15 s sound goes, and 55 ends the loop. A
// single sound longer than the budget stays.
void SoundBank::evictBeyondBudget(const std::string& keep) {
  while (decodedSeconds_ > kDecodedSecondsBudget) {
    auto oldest = loaded_.end();
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it)
      if (it->first != keep && !game_.audio().isPlaying(it->second.voice) &&
          (oldest == loaded_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    if (oldest == loaded_.end()) return;  // everything else is playing
    game_.audio().unload(oldest->second.id);
    decodedSeconds_ -= oldest->second.seconds;
    loaded_.erase(oldest);
  }
}

void SoundBank::refresh(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) {
    game_.audio().unload(it->second.id);
    decodedSeconds_ -= it->second.seconds;
    loaded_.erase(it);
  }
  if (auto it = lengths_.find(name); it != lengths_.end()) lengths_.erase(it);
}

bool SoundBank::exists(const std::string& name) { return lengthFrames(name) >= 0; }

int SoundBank::lengthFrames(platform::SoundId id) const {
  if (id < 0) return -1;
  // The small subtraction stops rounding noise from adding a frame: 30.0000000001 gives 30, not
  // 31.
  return static_cast<int>(std::ceil(game_.audio().lengthSeconds(id) * game_.fps() - 1e-9));
}

int SoundBank::lengthFrames(const std::string& name) {
  if (auto known = lengths_.find(name); known != lengths_.end()) return known->second;
  sound(name);
  return lengths_[name];
}

platform::VoiceId SoundBank::play(const std::string& name, double gain, int priority, bool loop) {
  const platform::VoiceId voice = playLoaded(sound(name), name, gain, priority, loop);
  // Eviction reads this voice to spare a sound that is playing.
  if (auto it = loaded_.find(name); it != loaded_.end()) it->second.voice = voice;
  return voice;
}

platform::SoundId SoundBank::loadFile(const std::string& path) { return game_.audio().load(path); }

void SoundBank::forget(platform::SoundId id) {
  if (id >= 0) game_.audio().unload(id);
}

platform::VoiceId SoundBank::playLoaded(platform::SoundId id, const std::string& label, double gain, int priority,
                                        bool loop) {
  // Recorded before the check, so a missing sound is listed too, with length -1.
  if (record_) plays_.push_back({label, gain, priority, loop, lengthFrames(id)});
  if (id < 0) return -1;
  return game_.audio().play(id, gain, priority, loop);
}

}  // namespace engine
