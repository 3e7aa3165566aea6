// Audio that decodes for real but plays on the game's own clock, so tests see exact lengths.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/os.h"

namespace platform::headless {

class HeadlessAudio : public Audio {
 public:
  struct Played {
    SoundId sound;
    std::string path;
    double gain;
    int priority;
    bool loop;
    std::int64_t startMicros;
  };

  // decoder: the real mixer on its silent driver, or nothing to treat every file as missing.
  HeadlessAudio(std::unique_ptr<Audio> decoder, const Os& clock);

  SoundId load(const std::string& path) override;
  SoundId loadBytes(std::string_view bytes, const std::string& label) override;
  void unload(SoundId sound) override;
  double lengthSeconds(SoundId sound) const override;
  VoiceId play(SoundId sound, double gain, int priority, bool loop) override;
  bool isPlaying(VoiceId voice) const override;
  void setGain(VoiceId voice, double gain) override;
  void stop(VoiceId voice) override;
  void stopAll() override;
  void pauseAll() override { paused_ = true; }
  void resumeAll() override { paused_ = false; }
  bool paused() const { return paused_; }

  // What was played, oldest first; past kKeptPlays the oldest finished ones are forgotten, so hours
  // of play do not hold a record of every sound.
  const std::vector<Played>& played() const { return played_; }
  static constexpr std::size_t kKeptPlays = 4096;

 private:
  std::unique_ptr<Audio> decoder_;
  const Os& clock_;
  std::map<SoundId, std::string> paths_;
  std::vector<Played> played_;
  std::vector<bool> stopped_;
  std::vector<VoiceId> voices_;  // the voice of each record, rising
  VoiceId nextVoice_ = 0;
  bool paused_ = false;
  std::ptrdiff_t indexOf(VoiceId voice) const;  // -1 when forgotten or never played
  void forgetFinished();
};

}  // namespace platform::headless
