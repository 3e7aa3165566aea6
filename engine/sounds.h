// Named sounds: resolved to files once, decoded once, played through the platform's audio.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace engine {

class Game;

struct SoundPlay {  // what was played, kept for tests and the headless log
  std::string name;
  double gain;
  int priority;
  bool loop;
  int lengthFrames;
};

class SoundBank {
 public:
  using Resolver = std::function<std::string(const std::string& name)>;  // name to file, "" if none
  explicit SoundBank(Game& game) : game_(game) {}

  void setResolver(Resolver resolver) { resolver_ = std::move(resolver); }
  // Asked before the resolver: a sound loaded in place of the named file (a recorded voice), or -1.
  using Override = std::function<platform::SoundId(const std::string& name)>;
  void setOverride(Override override) { override_ = std::move(override); }
  // Forgets what is known of a name (its file changed): the next play finds and decodes it again.
  void refresh(const std::string& name);
  bool exists(const std::string& name);
  // Length of a named sound in frames, rounded up; -1 when it cannot be found or decoded.
  int lengthFrames(const std::string& name);
  platform::VoiceId play(const std::string& name, double gain = 1, int priority = 0, bool loop = false);
  // A file that is not in the catalogue (e.g. a downloaded voice), decoded on each call.
  platform::SoundId loadFile(const std::string& path);
  void forget(platform::SoundId sound);
  platform::VoiceId playLoaded(platform::SoundId sound, const std::string& label, double gain = 1,
                               int priority = 0, bool loop = false);
  int lengthFrames(platform::SoundId sound) const;

  void recordPlays(bool on) { record_ = on; }
  const std::vector<SoundPlay>& plays() const { return plays_; }
  void clearPlays() { plays_.clear(); }
  std::size_t decodedCount() const { return loaded_.size(); }
  double decodedSeconds() const { return decodedSeconds_; }
  static constexpr double kDecodedSecondsBudget = 60;  // about 10.6 MB of 44.1 kHz stereo

 private:
  Game& game_;
  Resolver resolver_;
  Override override_;
  // Decoded sounds, kept up to a budget of decoded seconds; the least recently used that is not
  // playing goes first. Lengths and misses are remembered for good: they are small.
  struct Decoded {
    platform::SoundId id = -1;
    double seconds = 0;
    std::uint64_t lastUse = 0;
    platform::VoiceId voice = -1;
  };
  std::map<std::string, Decoded, std::less<>> loaded_;
  std::map<std::string, int, std::less<>> lengths_;  // frames; -1 for a sound that is missing
  double decodedSeconds_ = 0;
  std::uint64_t uses_ = 0;
  void evictBeyondBudget(const std::string& keep);
  bool record_ = false;
  std::vector<SoundPlay> plays_;
  platform::SoundId sound(const std::string& name);
};

}  // namespace engine
