#include "platform/backends.h"

#include <SDL.h>

#include "platform/file_storage.h"
#include "platform/memory.h"
#include "platform/headless/fake_http.h"
#include "platform/headless/fake_os.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/script.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/fetch_http.h"
#include "platform/web/idb_storage.h"
#include "platform/web/mixer_audio.h"
#include "platform/web/web_os.h"
#else
#include "platform/sdl/curl_http.h"
#include "platform/sdl/sdl_audio.h"
#endif
#include "platform/sdl/image_prefetch.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_microphone.h"
#include "platform/sdl/sdl_os.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/text_library.h"
#include "platform/sdl/wav_microphone.h"

namespace platform {

namespace {

// In the browser, the network is its fetch, the files live in IndexedDB and the content arrives
// language by language.
#ifdef __EMSCRIPTEN__
std::unique_ptr<Http> networkHttp() { return std::make_unique<web::FetchHttp>(); }
std::unique_ptr<Storage> deviceStorage(const std::string& dir) { return std::make_unique<web::IdbStorage>(dir); }
std::unique_ptr<Os> deviceOs(const std::string& language, const sdl::SdlOs::Logger& log) {
  return std::make_unique<web::WebOs>(language, log);
}
std::unique_ptr<Audio> soundOut(bool silent) { return std::make_unique<web::MixerAudio>(silent); }
#else
std::unique_ptr<Http> networkHttp() { return std::make_unique<sdl::CurlHttp>(); }
// Every save is flushed to the disk on a thread of its own.
std::unique_ptr<Storage> deviceStorage(const std::string& dir) { return std::make_unique<FileStorage>(dir, true); }
std::unique_ptr<Os> deviceOs(const std::string& language, const sdl::SdlOs::Logger& log) {
  return std::make_unique<sdl::SdlOs>(language, log);
}
std::unique_ptr<Audio> soundOut(bool silent) { return std::make_unique<sdl::SdlAudio>(silent); }
#endif

}  // namespace

Backend::Backend() {
  shareOneHeap();
  keepBigBlocksApart();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // No timer subsystem: the game waits with SDL_Delay, which needs none, and its thread would make
  // every stdio read of the display's set-up take a lock.
  SDL_Init(SDL_INIT_EVENTS);
}

Backend::~Backend() {
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  sdl::TextLibrary::quitIfOpen();
  SDL_Quit();
}

bool Backend::makeWindowed(const WindowOptions& o, Platform& out, std::string& error) {
  out.os = deviceOs(o.deviceLanguage, o.log);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video: ") + SDL_GetError();
    return false;
  }
  // With no display SDL falls back to drawing nowhere, and the game would run on unseen for ever.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "use --headless to run without one";
    return false;
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#ifdef __EMSCRIPTEN__
  // In a browser SDL's software path fills only the window's points, not its high-density pixels.
  if (sdl::SdlRenderer::noGpu()) flags &= ~SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  SDL_Window* w = SDL_CreateWindow("Abecedary", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!w) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(w, 320, 240);
  window_ = w;
  // Read ahead only once the window is open: while the process has one thread, the display's
  // set-up reads its tables through stdio without taking a lock per character.
  std::unique_ptr<sdl::ImagePrefetch> ahead;
#ifndef __EMSCRIPTEN__
  if (o.startPictures) ahead = std::make_unique<sdl::ImagePrefetch>(o.startPictures(out.os->deviceLanguage()));
#endif
  auto renderer = std::make_unique<sdl::SdlRenderer>(w, false);
  if (!renderer->ok()) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  if (ahead) renderer->readAhead(std::move(ahead));
  std::string dir = o.dataDir;
  if (dir.empty()) {
    char* pref = SDL_GetPrefPath("Abecedary", "abecedary");
    dir = pref ? pref : "./abecedary-data";
    SDL_free(pref);
  }
  auto input = std::make_unique<sdl::SdlInput>(renderer.get());
  if (o.script) out.input = std::make_unique<headless::ScriptInput>(std::move(*o.script), std::move(input));
  else out.input = std::move(input);
  out.renderer = std::move(renderer);
  out.audio = soundOut(false);
  if (!o.microphoneFile.empty()) out.microphone = std::make_unique<sdl::WavMicrophone>(o.microphoneFile, *out.os);
#ifndef __EMSCRIPTEN__  // the browser build records nothing: it cannot encode the recording
  else out.microphone = std::make_unique<sdl::SdlMicrophone>(o.log);
#endif
  out.storage = deviceStorage(dir);
  out.http = networkHttp();
  return true;
}

HeadlessParts Backend::makeHeadless(const HeadlessOptions& o, Platform& out) {
  HeadlessParts parts;
  auto renderer = std::make_unique<sdl::SdlRenderer>(o.width, o.height);
  parts.renderer = renderer.get();
  out.renderer = std::move(renderer);
  auto os = std::make_unique<headless::FakeOs>(o.deviceLanguage);
  parts.os = os.get();
  std::unique_ptr<Audio> decoder;
  if (o.decodeSounds) decoder = soundOut(true);
  auto audio = std::make_unique<headless::HeadlessAudio>(std::move(decoder), *os);
  parts.audio = audio.get();
  out.audio = std::move(audio);
  if (!o.microphoneFile.empty()) out.microphone = std::make_unique<sdl::WavMicrophone>(o.microphoneFile, *os);
  out.os = std::move(os);
  auto storage = std::make_unique<FileStorage>(o.dataDir, o.durableWrites);
  parts.storage = storage.get();
  out.storage = std::move(storage);
  if (o.realHttp) {
    out.http = networkHttp();
  } else {
    auto http = std::make_unique<headless::FakeHttp>();
    parts.http = http.get();
    out.http = std::move(http);
  }
  auto input = std::make_unique<headless::ScriptInput>(o.script);
  parts.input = input.get();
  out.input = std::move(input);
  return parts;
}

void Backend::setTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(static_cast<SDL_Window*>(window_), title.c_str());
}

void Backend::resizeWindow(int w, int h) {
  if (window_) SDL_SetWindowSize(static_cast<SDL_Window*>(window_), w, h);
}

}  // namespace platform
