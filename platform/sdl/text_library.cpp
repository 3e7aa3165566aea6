/*
 * Fills one table of SDL_ttf function pointers on first use and hands the same table to every
 * caller. Either way of loading, linked in or through dlopen, counts as a success only once
 * TTF_Init has succeeded.
 */
#include "platform/sdl/text_library.h"

#include <atomic>
#include <mutex>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace platform::sdl {

namespace {

std::atomic<bool> opened{false};

#ifdef __EMSCRIPTEN__
// The browser build links SDL_ttf in: there is nothing to open.
bool load(TextLibrary& lib) {
  lib = {TTF_OpenFont, TTF_CloseFont, TTF_RenderUTF8_Blended, TTF_RenderUTF8_Blended_Wrapped, TTF_Quit};
  return TTF_Init() == 0;
}
#else
template <class F>
bool find(void* handle, const char* name, F& out) {
  out = reinterpret_cast<F>(::dlsym(handle, name));
  return out != nullptr;
}

bool load(TextLibrary& lib) {
  void* handle = ::dlopen("libSDL2_ttf-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) return false;
  int (*init)() = nullptr;
  // The chain stops at the first missing symbol, and init runs only when every one was found.
  const bool all = find(handle, "TTF_Init", init) && find(handle, "TTF_OpenFont", lib.openFont) &&
                   find(handle, "TTF_CloseFont", lib.closeFont) && find(handle, "TTF_RenderUTF8_Blended", lib.render) &&
                   find(handle, "TTF_RenderUTF8_Blended_Wrapped", lib.renderWrapped) &&
                   find(handle, "TTF_Quit", lib.quit);
  return all && init() == 0;
}
#endif

TextLibrary library;

}  // namespace

const TextLibrary* TextLibrary::open() {
  static bool ok = false;
  static std::once_flag once;
  // Threads arriving during the first load wait for it, and a failure is remembered too: later
  // calls return null without trying again.
  std::call_once(once, [] {
    ok = load(library);
    opened = ok;
  });
  return ok ? &library : nullptr;
}

void TextLibrary::quitIfOpen() {
  // The exchange lets one caller alone see true, so a repeated call does not quit twice.
  if (opened.exchange(false)) library.quit();
}

}  // namespace platform::sdl
