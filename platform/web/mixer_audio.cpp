#include "platform/web/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace platform::web {

namespace {
constexpr int kVoiceShift = 8;  // a voice id is its channel and that channel's play count
}

MixerAudio::MixerAudio(bool silent) {
  if (silent) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 && !silent) {
    // No sound device: keep decoding and timing sounds on the silent driver.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Init(MIX_INIT_OGG);
  open_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (!open_ && !silent) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    open_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  }
  if (!open_) return;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency_, &format, &channels_);
  bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  Mix_AllocateChannels(kChannels);
}

MixerAudio::~MixerAudio() {
  if (open_) Mix_HaltChannel(-1);
  for (auto& [id, c] : chunks_) Mix_FreeChunk(c);
  if (open_) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId MixerAudio::load(const std::string& path) {
  if (!open_) return -1;
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (!c) return -1;
  chunks_[next_] = c;
  return next_++;
}

SoundId MixerAudio::loadBytes(std::string_view bytes, const std::string&) {
  if (!open_ || bytes.empty()) return -1;
  // The chunk is decoded whole here, so the bytes need not outlive the call.
  Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!c) return -1;
  chunks_[next_] = c;
  return next_++;
}

void MixerAudio::unload(SoundId sound) {
  auto it = chunks_.find(sound);
  if (it == chunks_.end()) return;
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
  Mix_FreeChunk(it->second);
  chunks_.erase(it);
}

double MixerAudio::lengthSeconds(SoundId sound) const {
  auto it = chunks_.find(sound);
  if (it == chunks_.end()) return 0;
  return double(it->second->alen) / (double(frequency_) * channels_ * bytesPerSample_);
}

VoiceId MixerAudio::play(SoundId sound, double gain, int priority, bool loop) {
  auto it = chunks_.find(sound);
  if (it == chunks_.end()) return -1;
  int ch = Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
  if (ch < 0) {
    // Every channel busy: the quietest-priority sound below this one makes room.
    int victim = -1;
    for (int c = 0; c < kChannels; ++c)
      if (priority_[c] < priority && (victim < 0 || priority_[c] < priority_[victim])) victim = c;
    if (victim < 0) return -1;
    Mix_HaltChannel(victim);
    ch = Mix_PlayChannel(victim, it->second, loop ? -1 : 0);
    if (ch < 0) return -1;
  }
  Mix_Volume(ch, static_cast<int>(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
  priority_[ch] = priority;
  ++generation_[ch];
  return (generation_[ch] << kVoiceShift) | ch;
}

int MixerAudio::channelOf(VoiceId voice) const {
  if (voice < 0) return -1;
  const int ch = voice & ((1 << kVoiceShift) - 1);
  if (ch >= kChannels || generation_[ch] != (voice >> kVoiceShift)) return -1;
  return ch;
}

bool MixerAudio::isPlaying(VoiceId voice) const {
  const int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch);
}

void MixerAudio::setGain(VoiceId voice, double gain) {
  const int ch = channelOf(voice);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
}

void MixerAudio::stop(VoiceId voice) {
  const int ch = channelOf(voice);
  if (ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudio::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}
void MixerAudio::pauseAll() {
  if (open_) Mix_Pause(-1);
}
void MixerAudio::resumeAll() {
  if (open_) Mix_Resume(-1);
}

}  // namespace platform::web
