// The yardstick for scripts/perf: a bare SDL2 program that opens the game's window, and clears and
// presents a software-drawn frame 60 times a second, set up as the game sets up its window.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 0;  // 0: until closed
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 576,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  const Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
  Uint64 next = start;
  bool first = true;
  for (bool running = true; running;) {
    for (SDL_Event ev; SDL_PollEvent(&ev);)
      if (ev.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (first) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::system_clock::now().time_since_epoch());
      std::printf("first frame presented %lld\n", static_cast<long long>(ms.count()));
      std::fflush(stdout);
      first = false;
    }
    next += freq / 60;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
    if (seconds > 0 && double(now - start) / freq >= seconds) running = false;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
