// The ten medal slots of a letter: earning, taking back and counting them. Operations without a
// language and letter work on the current ones (core::Session's language and currentLetter).
// They change the progress map in memory only; the caller saves.
#pragma once
#include <string>

#include "engine/game.h"

namespace progress {

// The caller's timer hook addMedal runs once a slot is filled.
inline constexpr int kMedalAddedTimer = 0;
// Fills the lowest empty slot of the letter and then runs the caller's kMedalAddedTimer hook at once
// (a medal slot refreshes its picture there). Nothing when all ten are earned.
void addMedal(engine::Game& game, const std::string& code, int index, engine::Entity* caller = nullptr);
// Empties up to k earned slots of the current letter, from slot 10 downwards.
void takeMedals(engine::Game& game, int k);
// Earned slots of the current letter, 0..10.
int medal_count(engine::Game& game);
// The value (0 or 1) of slot 1..10 of a letter; 0 for a letter or slot the map does not hold.
int hasMedal(engine::Game& game, const std::string& code, int index, int slot);
// All ten slots of the current letter are earned.
bool isAllMedalsCollected(engine::Game& game);
// Slot n + 1 (n 0..9) of the current letter.
int check_medal(engine::Game& game, int n);

}  // namespace progress
