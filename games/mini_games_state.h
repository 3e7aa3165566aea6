// The round state of the three mini-games that lives for the whole run, by the names the game gives
// it: the review room's letter and counter, the outline game's round lists and counter, the guess
// game's round and its flags. Each scene's controller sets its part up when it is created.
#pragma once
#include <array>
#include <vector>

#include "engine/game.h"

namespace games {

struct ReviewState {
  int reviewCurrentLetter = 1;  // 1-based letter shown
  int progressInMini3 = 0;      // next and previous presses in this visit
  bool firstGameEnter = true;   // the visit's first letter is being introduced
  double minScale = 0.9, maxScale = 1.2;
  std::array<bool, 3> pictureBlocked{};  // picture k animates and ignores presses
};

struct PlayState {
  std::vector<int> activeLetters;  // the round's three letter values, by slot
  std::vector<int> usedIndexes;    // slots handed out in this round
  int currentLetterIndex = -1;     // the slot being dragged, -1 before the first
  int progressInMini1 = 0;         // rounds begun in this visit
};

struct GuessState {
  int currentLetterIndex = 0;                  // the round's letter value
  std::vector<int> activeIndex;                // the three letter values shown, by slot
  std::array<int, 3> guessPictureIndex{-1, -1, -1};  // picture number of each slot
  double minScale = 0.65, maxScale = 0.95;     // the letter's rest and peak scale
  bool picturesBlocked = true;
  bool isDoorOpen = false;
  bool isAnimationEnded = true;  // no picture animates and no picture word is being said
  bool isCorrectLetterChecked = false;
  bool isWinningState = false;
  bool guessUpdateLetter = true;  // the next round draws a new letter
  int progressInMini2 = 0;        // rounds begun in this visit
};

struct MiniGamesState {
  ReviewState review;
  PlayState play;
  GuessState guess;
};

inline MiniGamesState& miniGames(engine::Game& game) { return game.service<MiniGamesState>(); }
inline ReviewState& reviewState(engine::Game& game) { return miniGames(game).review; }
inline PlayState& playState(engine::Game& game) { return miniGames(game).play; }
inline GuessState& guessState(engine::Game& game) { return miniGames(game).guess; }

// A letter value of the letter games: 1..N the upper-case letter, N+1..2N the lower-case one.
inline int letterNumber(int value, int alphabetSize) { return value > alphabetSize ? value - alphabetSize : value; }
inline bool isUpperCase(int value, int alphabetSize) { return value <= alphabetSize; }

}  // namespace games
