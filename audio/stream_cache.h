// The streams of downloaded voice files, kept open by path in the session's loadedSounds map:
// at most 11 at a time, the one used longest ago leaving first. A stream dropped while it still
// plays is closed once it has finished.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace engine {
class Game;
}

namespace audio {

class StreamCache {
 public:
  static constexpr std::size_t kMaxEntries = 11;

  explicit StreamCache(engine::Game& game) : game_(game) {}
  ~StreamCache();
  StreamCache(const StreamCache&) = delete;
  StreamCache& operator=(const StreamCache&) = delete;

  // The open stream of a storage file (path as given, fullPath on disk), opened and cached when it
  // is not cached yet; -1 when the file cannot be decoded (reported once per path).
  platform::SoundId open(const std::string& path, const std::string& fullPath);
  // Remembers which voice a stream plays on, so a dropped stream is not cut off.
  void played(platform::SoundId sound, platform::VoiceId voice) { lastVoice_[sound] = voice; }
  std::size_t size() const;
  bool contains(const std::string& path) const;
  // Closes every stream.
  void clear();

 private:
  engine::Game& game_;
  std::map<platform::SoundId, platform::VoiceId> lastVoice_;
  std::vector<std::pair<platform::SoundId, platform::VoiceId>> retiring_;
  std::set<std::string> unreadable_;
  std::map<std::string, std::uint64_t> lastUse_;  // by path: the count of opens at its last use
  std::uint64_t uses_ = 0;
  void closeFinished();
};

}  // namespace audio
