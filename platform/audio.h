// Sound playback: decoded sounds, voices with gain, priority and loop.
#pragma once
#include <string>
#include <string_view>

namespace platform {

using SoundId = int;  // -1 is "no sound"
using VoiceId = int;  // -1 is "not playing"

class Audio {
 public:
  virtual ~Audio() = default;
  virtual SoundId load(const std::string& path) = 0;  // -1 when missing or undecodable
  // A sound file's bytes already in memory; label names it in logs (and in the headless record).
  virtual SoundId loadBytes(std::string_view bytes, const std::string& label) = 0;
  virtual void unload(SoundId sound) = 0;
  virtual double lengthSeconds(SoundId sound) const = 0;
  virtual VoiceId play(SoundId sound, double gain, int priority, bool loop) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  virtual void setGain(VoiceId voice, double gain) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void stopAll() = 0;
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
};

}  // namespace platform
