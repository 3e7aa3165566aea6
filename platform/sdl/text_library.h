// SDL_ttf, opened the first time a text is drawn rather than at start: with FreeType, HarfBuzz
// and GLib behind it, it is eight libraries a start would map and bind before the first frame,
// which shows no text.
#pragma once
#include <SDL_ttf.h>

namespace platform::sdl {

struct TextLibrary {
  TTF_Font* (*openFont)(const char*, int);
  void (*closeFont)(TTF_Font*);
  SDL_Surface* (*render)(TTF_Font*, const char*, SDL_Color);
  SDL_Surface* (*renderWrapped)(TTF_Font*, const char*, SDL_Color, Uint32);
  void (*quit)();

  // The library, opened and started at most once a process, or null when it cannot be (then no
  // text is drawn).
  static const TextLibrary* open();
  // Stops it if it was ever opened: the fonts' faces go before the process ends.
  static void quitIfOpen();
};

}  // namespace platform::sdl
