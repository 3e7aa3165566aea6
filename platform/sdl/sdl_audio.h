// Sound through SDL's own audio device and a small mixer of ours: sounds are decoded whole
// (platform/sdl/sound_decoder.h) and mixed on SDL's audio thread. On the dummy driver it decodes
// and times sounds but stays silent.
#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform::sdl {

class SdlAudio : public Audio {
 public:
  explicit SdlAudio(bool silent);
  ~SdlAudio() override;
  bool ok() const { return device_ != 0; }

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
  using Samples = std::vector<std::uint8_t>;  // in the device's format
  // One voice being mixed; read by the audio thread, changed only under the device's lock.
  struct Channel {
    const Samples* sound = nullptr;  // null: free
    std::size_t at = 0;              // bytes already mixed
    int volume = SDL_MIX_MAXVOLUME;
    bool loop = false;
    bool paused = false;
  };
  // Holds the device's lock for as long as it lives, so the audio thread never sees half a change.
  struct Locked {
    explicit Locked(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
    ~Locked() { SDL_UnlockAudioDevice(device); }
    SDL_AudioDeviceID device;
  };

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  std::map<SoundId, std::unique_ptr<Samples>> sounds_;
  SoundId next_ = 1;
  std::array<Channel, kChannels> channels_{};
  int sounding_ = 0;  // channels being mixed (playing, not paused); under the device's lock
  std::vector<int> generation_ = std::vector<int>(kChannels, 0);
  std::vector<int> priority_ = std::vector<int>(kChannels, 0);

  bool open();
  SoundId keep(SDL_RWops* in);
  int channelOf(VoiceId voice) const;
  void start(int ch, const Samples& sound, double gain, bool loop);
  void recount();  // under the device's lock, after any change to the channels
  static void SDLCALL mix(void* self, Uint8* stream, int length);
};

}  // namespace platform::sdl
