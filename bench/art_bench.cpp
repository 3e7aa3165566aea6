// Generating letter art: one letter in each kind, and the sets a menu scene asks for when it opens.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "art/catalogue.h"
#include "art/generated_art.h"
#include "engine/game.h"
#include "bench/bench_game.h"
#include "platform/backends.h"

namespace {

void makeSprites(benchmark::State& state, const std::vector<std::string>& names, const std::string& contentDir = "") {
  bench::BenchGame b("art");
  engine::Game& game = *b.game;
  game.service<art::Catalogue>().install(contentDir);
  art::addGeneratedArt(game);
  auto& catalogue = game.service<art::Catalogue>();
  for (auto _ : state)
    for (const auto& name : names) benchmark::DoNotOptimize(catalogue.make(name));
}

void BM_LetterFull(benchmark::State& s) { makeSprites(s, {"spr_letter_ru_8_uppercase_full"}); }
void BM_LetterOutline(benchmark::State& s) { makeSprites(s, {"spr_letter_ru_8_uppercase_outline"}); }
void BM_LetterPouring(benchmark::State& s) { makeSprites(s, {"spr_letter_ru_8_uppercase_pouring"}); }
// The carousel of the longest alphabet: its open and its locked cards.
void BM_CarouselCardsRu(benchmark::State& s) { makeSprites(s, {"spr_new_letters_ru", "spr_new_letters_gray_ru"}); }
// The same cards as the bake leaves them for the game: read from their files.
void BM_CarouselCardsRuBaked(benchmark::State& s) {
  makeSprites(s, {"spr_new_letters_ru", "spr_new_letters_gray_ru"}, ABC_CONTENT_DIR);
}
void BM_PickGridRu(benchmark::State& s) { makeSprites(s, {"spr_trace_selector_ru", "spr_trace_lock_ru"}); }
void BM_StageOneLettersRu(benchmark::State& s) { makeSprites(s, {"spr_letters_ru"}); }

}  // namespace

BENCHMARK(BM_LetterFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetterOutline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetterPouring)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarouselCardsRu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarouselCardsRuBaked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickGridRu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageOneLettersRu)->Unit(benchmark::kMillisecond);
