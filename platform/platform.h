// The bundle of backends a game runs on.
#pragma once
#include <memory>

#include "platform/audio.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/microphone.h"
#include "platform/os.h"
#include "platform/renderer.h"
#include "platform/storage.h"

namespace platform {

struct Platform {
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Storage> storage;
  std::unique_ptr<Http> http;
  std::unique_ptr<Os> os;
  std::unique_ptr<Input> input;
  std::unique_ptr<Microphone> microphone;  // none: the device has no microphone
};

}  // namespace platform
