#include "platform/sdl/sdl_microphone.h"

#include <SDL.h>

namespace platform::sdl {

namespace {
constexpr int kRate = 48000;
constexpr Uint16 kChunk = 1024;  // samples per capture callback: about 21 ms
}  // namespace

Microphone::Opened SdlMicrophone::open() {
  if (device_) return Opened::Yes;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (log_) log_(std::string("no microphone: ") + SDL_GetError());
    return Opened::Missing;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kChunk;
  want.callback = nullptr;  // captured audio is queued and taken once a frame
  // SDL converts whatever the device gives to this format.
  device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
  if (!device_) {
    const std::string why = SDL_GetError();
    if (log_) log_("no microphone: " + why);
    // Browsers and phones say so when the grown-up said no.
    const bool refused = why.find("ermission") != std::string::npos || why.find("denied") != std::string::npos;
    return refused ? Opened::Refused : Opened::Missing;
  }
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
  return Opened::Yes;
}

void SdlMicrophone::close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void SdlMicrophone::take(std::vector<float>& out) {
  if (!device_) return;
  float buffer[kChunk];
  for (;;) {
    const Uint32 got = SDL_DequeueAudio(device_, buffer, sizeof buffer);
    if (got == 0) break;
    out.insert(out.end(), buffer, buffer + got / sizeof(float));
  }
}

}  // namespace platform::sdl
