// Sound in the browser through SDL2_mixer (its own Vorbis decoder is built in there); the desktop
// mixes with SDL alone (platform/sdl/sdl_audio.h).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace platform::web {

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(bool silent);
  ~MixerAudio() override;
  bool ok() const { return open_; }

  SoundId load(const std::string& path) override;
  SoundId loadBytes(std::string_view bytes, const std::string& label) override;
  void unload(SoundId sound) override;
  double lengthSeconds(SoundId sound) const override;
  VoiceId play(SoundId sound, double gain, int priority, bool loop) override;
  bool isPlaying(VoiceId voice) const override;
  void setGain(VoiceId voice, double gain) override;
  void stop(VoiceId voice) override;
  void stopAll() override;
  void pauseAll() override;
  void resumeAll() override;

 private:
  static constexpr int kChannels = 32;
  bool open_ = false;
  int frequency_ = 44100;
  int channels_ = 2;
  int bytesPerSample_ = 2;
  std::map<SoundId, Mix_Chunk*> chunks_;
  SoundId next_ = 1;
  std::vector<int> generation_ = std::vector<int>(kChannels, 0);
  std::vector<int> priority_ = std::vector<int>(kChannels, 0);
  int channelOf(VoiceId voice) const;
};

}  // namespace platform::web
