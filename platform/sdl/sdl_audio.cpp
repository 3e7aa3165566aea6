/*
 * Mixes decoded sounds into the audio device through a callback, and lets callers steer each
 * playing sound by a voice id. The game's calls fill, change or clear entries of channels_, and
 * mix() reads them on SDL's audio thread, advancing each position and freeing a channel at its
 * sound's end. Both sides touch channels_ and sounding_, so the game's calls take the device lock
 * first and recount after a change that can start or silence a channel. Sounds are decoded to the
 * opened device's format, so a device must be open before any is loaded.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>

#include "platform/sdl/sound_decoder.h"

namespace platform::sdl {

namespace {
constexpr int kVoiceShift = 8;  // a voice id is its channel and that channel's play count

// Gain outside 0 to 1 is clamped and the fraction cut off: 0.5 gives 64 of SDL's 128.
int volumeOf(double gain) { return static_cast<int>(std::clamp(gain, 0.0, 1.0) * SDL_MIX_MAXVOLUME); }
}  // namespace

SdlAudio::SdlAudio(bool silent) {
  if (silent) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 && !silent) {
    // No sound device: keep decoding and timing sounds on the silent driver.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
  }
  // The driver may start and still offer no usable device, so the whole subsystem is restarted on
  // the dummy driver.
  if (!open() && !silent) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    open();
  }
}

bool SdlAudio::open() {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudio::mix;
  want.userdata = this;
  // Rate and channel count may come back different in spec_, which decoding and lengths go by; the
  // sample format stays as asked, with SDL converting if needed.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
  return device_ != 0;
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // the audio thread ends before the sounds go
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudio::mix(void* self, Uint8* stream, int length) {
  auto& audio = *static_cast<SdlAudio*>(self);
  SDL_memset(stream, audio.spec_.silence, std::size_t(length));
  if (audio.sounding_ == 0) return;  // at rest: silence costs no per-channel work
  for (Channel& c : audio.channels_) {
    // A looping sound may wrap several times in one buffer: 1000 bytes into 4096 go in four times,
    // then 96 more, leaving at on 96.
    for (int done = 0; c.sound && !c.paused && done < length;) {
      const std::size_t left = c.sound->size() - c.at;
      const int n = static_cast<int>(std::min<std::size_t>(left, std::size_t(length - done)));
      SDL_MixAudioFormat(stream + done, c.sound->data() + c.at, audio.spec_.format, Uint32(n), c.volume);
      done += n;
      c.at += std::size_t(n);
      if (c.at < c.sound->size()) continue;
      // An empty looping sound is freed too: it would never advance done, and the loop would not
      // end.
      if (c.loop && !c.sound->empty()) c.at = 0;
      else c.sound = nullptr;
    }
  }
  audio.recount();
}

void SdlAudio::recount() {
  sounding_ = int(std::count_if(channels_.begin(), channels_.end(),
                                [](const Channel& c) { return c.sound && !c.paused; }));
}

SoundId SdlAudio::keep(SDL_RWops* in) {
  if (!in) return -1;
  auto samples = std::make_unique<Samples>();
  const bool decoded = decodeSound(in, spec_, *samples);
  SDL_RWclose(in);
  if (!decoded) return -1;
  sounds_[next_] = std::move(samples);
  return next_++;
}

SoundId SdlAudio::load(const std::string& path) {
  if (!ok()) return -1;
  return keep(SDL_RWFromFile(path.c_str(), "rb"));
}

SoundId SdlAudio::loadBytes(std::string_view bytes, const std::string&) {
  if (!ok() || bytes.empty()) return -1;
  // Decoded whole here, so the bytes need not outlive the call.
  return keep(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

void SdlAudio::unload(SoundId sound) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  {
    // Channels hold bare pointers into sounds_, so they are cleared under the lock before the
    // samples are freed.
    Locked lock(device_);
    for (Channel& c : channels_)
      if (c.sound == it->second.get()) c.sound = nullptr;
    recount();
  }
  sounds_.erase(it);
}

double SdlAudio::lengthSeconds(SoundId sound) const {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return 0;
  // Bytes over bytes per second: at 44100 Hz, stereo, 16 bits, 176400 bytes last one second.
  return double(it->second->size()) / (double(spec_.freq) * spec_.channels * (SDL_AUDIO_BITSIZE(spec_.format) / 8));
}

void SdlAudio::start(int ch, const Samples& sound, double gain, bool loop) {
  // The whole channel is replaced, so no old position or pause carries over; a sound started after
  // pauseAll() is heard.
  channels_[std::size_t(ch)] = Channel{&sound, 0, volumeOf(gain), loop, false};
}

VoiceId SdlAudio::play(SoundId sound, double gain, int priority, bool loop) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return -1;
  int ch = -1;
  {
    Locked lock(device_);
    for (int c = 0; c < kChannels && ch < 0; ++c)
      if (!channels_[std::size_t(c)].sound) ch = c;
    if (ch < 0) {
      // Every channel busy: the quietest-priority sound below this one makes room.
      for (int c = 0; c < kChannels; ++c)
        if (priority_[c] < priority && (ch < 0 || priority_[c] < priority_[ch])) ch = c;
      // Equal priority does not displace a playing sound, so the new one is refused.
      if (ch < 0) return -1;
    }
    start(ch, *it->second, gain, loop);
    recount();
  }
  priority_[ch] = priority;
  // A new count makes ids from the channel's earlier plays stale. Channel 3 on its second play
  // gives 2 * 256 + 3 = 515.
  ++generation_[ch];
  return (generation_[ch] << kVoiceShift) | ch;
}

int SdlAudio::channelOf(VoiceId voice) const {
  if (voice < 0) return -1;
  const int ch = voice & ((1 << kVoiceShift) - 1);
  // The low eight bits can hold up to 255, so the channel is checked before it is used as an
  // index.
  if (ch >= kChannels || generation_[ch] != (voice >> kVoiceShift)) return -1;
  return ch;
}

bool SdlAudio::isPlaying(VoiceId voice) const {
  const int ch = channelOf(voice);
  if (ch < 0) return false;
  Locked lock(device_);
  return channels_[std::size_t(ch)].sound != nullptr;  // a paused voice is still playing
}

void SdlAudio::setGain(VoiceId voice, double gain) {
  const int ch = channelOf(voice);
  if (ch < 0) return;
  Locked lock(device_);
  channels_[std::size_t(ch)].volume = volumeOf(gain);
}

void SdlAudio::stop(VoiceId voice) {
  const int ch = channelOf(voice);
  if (ch < 0) return;
  Locked lock(device_);
  channels_[std::size_t(ch)].sound = nullptr;
  recount();
}

void SdlAudio::stopAll() {
  Locked lock(device_);
  for (Channel& c : channels_) c.sound = nullptr;
  recount();
}

void SdlAudio::pauseAll() {
  Locked lock(device_);
  for (Channel& c : channels_)
    if (c.sound) c.paused = true;
  recount();
}

void SdlAudio::resumeAll() {
  Locked lock(device_);
  for (Channel& c : channels_) c.paused = false;
  recount();
}

}  // namespace platform::sdl
