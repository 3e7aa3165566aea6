// Named sounds: resolved to files once, decoded once, played through the platform's audio.
#pragma once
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

 private:
  Game& game_;
  Resolver resolver_;
  std::map<std::string, platform::SoundId, std::less<>> loaded_;
  bool record_ = false;
  std::vector<SoundPlay> plays_;
  platform::SoundId sound(const std::string& name);
};

}  // namespace engine
