/*
 * Keeps decoded files open in the session's map, keyed by path, and drops the one used longest ago
 * when the map is full. A dropped sound moves to a retiring list with its last voice and is freed
 * once that voice has stopped; each open sweeps that list first.
 */
#include "audio/stream_cache.h"

#include <sstream>

#include "audio/playback_context.h"
#include "engine/game.h"

namespace audio {

StreamCache::~StreamCache() {
  // The game may already be tearing its services down; only the decoded sounds need freeing.
  for (auto& r : retiring_) game_.sounds().forget(r.first);
}

std::size_t StreamCache::size() const { return context::loadedSounds(game_).size(); }

bool StreamCache::contains(const std::string& path) const { return context::loadedSounds(game_).count(path) > 0; }

void StreamCache::closeFinished() {
  std::erase_if(retiring_, [&](const auto& r) {
    if (game_.audio().isPlaying(r.second)) return false;
    game_.sounds().forget(r.first);
    return true;
  });
}

platform::SoundId StreamCache::open(const std::string& path, const std::string& fullPath) {
  closeFinished();
  auto& streams = context::loadedSounds(game_);
  // A running count serves as the clock. It is stamped before the lookup, so a hit also counts as
  // a fresh use.
  lastUse_[path] = ++uses_;
  if (auto it = streams.find(path); it != streams.end()) return it->second;
  const platform::SoundId sound = game_.sounds().loadFile(fullPath);
  if (sound < 0) {
    // Tried again next time (a new download may replace the file), but reported once.
    if (unreadable_.insert(path).second) game_.log().line("Stream unreadable: " + path);
    // Takes back the stamp made above, so lastUse_ holds no path without a stream.
    lastUse_.erase(path);
    return -1;
  }
  // Room is made only after the new file has loaded, so an unreadable file never costs an open
  // stream.
  if (streams.size() >= kMaxEntries) {
    // The stream used longest ago leaves.
    auto first = streams.begin();
    for (auto it = streams.begin(); it != streams.end(); ++it)
      if (lastUse_[it->first] < lastUse_[first->first]) first = it;
    lastUse_.erase(first->first);
    const auto voice = lastVoice_.find(first->second);
    retiring_.emplace_back(first->second, voice == lastVoice_.end() ? -1 : voice->second);
    if (voice != lastVoice_.end()) lastVoice_.erase(voice);
    streams.erase(first);
    // Sweeps again so that a dropped stream that is already silent is freed now, not at the next
    // open.
    closeFinished();
  }
  std::ostringstream length;
  length << game_.audio().lengthSeconds(sound);
  game_.log().line("Stream created for " + path + ", audio length = " + length.str());
  streams[path] = sound;
  return sound;
}

// Frees retiring sounds without waiting for their voices. unreadable_ is kept, so a file already
// reported is not logged again.
void StreamCache::clear() {
  auto& streams = context::loadedSounds(game_);
  for (auto& [path, sound] : streams) game_.sounds().forget(sound);
  for (auto& r : retiring_) game_.sounds().forget(r.first);
  streams.clear();
  retiring_.clear();
  lastUse_.clear();
  lastVoice_.clear();
}

}  // namespace audio
