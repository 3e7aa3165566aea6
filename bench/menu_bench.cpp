// The main menu: its generated pictures, the way from start-up to its first drawn frame, and one
// frame of its logic while the carousel glides.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_setup.h"
#include "art/catalogue.h"
#include "art/menu_art.h"
#include "bench/bench_game.h"
#include "core/app_config.h"
#include "engine/game.h"
#include "menu/carousel/obj_menu_carousel.h"
#include "platform/backends.h"

namespace {

using bench::BenchGame;

// Every picture the main menu and its windows draw, made from nothing.
void BM_MenuArt(benchmark::State& state) {
  BenchGame b("art");
  b.game->service<art::Catalogue>().install("");
  art::addMenuArt(*b.game);
  auto& catalogue = b.game->service<art::Catalogue>();
  const char* names[] = {
      "spr_menu_mode_trace", "spr_menu_mode_review", "spr_menu_mode_play", "spr_menu_mode_guess", "spr_menu_parents",
      "spr_menu_lamp",       "spr_background_menu",  "spr_carousel_card",  "spr_new_buttonPlay",  "spr_lang",
      "spr_exit_window",     "spr_rating_window"};
  for (auto _ : state)
    for (const char* name : names) benchmark::DoNotOptimize(catalogue.make(name));
}

// From an empty storage to the first drawn frame of the main menu, as a returning child sees it.
void BM_StartToFirstMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    BenchGame b("start", true);
    b.startInMenu();
    benchmark::DoNotOptimize(b.game->entityCount());
  }
}

// One frame of the menu's logic while the carousel glides from one end to the other.
void BM_MenuFrameLogic(benchmark::State& state) {
  BenchGame b("frame");
  b.startInMenu();
  auto* carousel = b.game->first<menu::obj_menuCarousel>();
  int target = 0;
  for (auto _ : state) {
    if (carousel->moveToID < 0) carousel->glideTo(target = target == 0 ? carousel->lettersCount - 1 : 0);
    b.game->step();
  }
}

}  // namespace

BENCHMARK(BM_MenuArt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFrameLogic)->Unit(benchmark::kMicrosecond);
