/*
 * Moves the door one picture frame per timer tick and reports the outcome through the shared guess
 * state, where both flags change together only when the opening ends.
 */
#include "games/guess_game_door.h"

#include "art/games_art.h"
#include "engine/game.h"
#include "games/mini_games_state.h"

namespace games {

void guessGameDoor::onCreate() {
  setSprite(art::kGuessDoor);
  imageSpeed = 0;
  imageIndex = 0;
  setDepth(kInFront);
}

void guessGameDoor::onTimer(int index) {
  auto& state = guessState(game());
  int frame = static_cast<int>(imageIndex);
  if (index == kOpen) {
    if (frame < kOpenFrame) imageIndex = ++frame;
    if (frame < kOpenFrame) {
      state.isDoorOpen = false;
      setTimer(kOpen, 1);
      return;
    }
    setDepth(kBehindPictures);
    state.picturesBlocked = false;
    state.isDoorOpen = true;
  } else if (index == kClose) {
    // A pending opening tick would push the frame up again while the door closes.
    setTimer(kOpen, -1);
    setDepth(kInFront);
    state.isDoorOpen = false;
    // From frame 2 the ticks show 1, then 0, and the second one blocks the pictures.
    if (frame > 0) imageIndex = --frame;
    if (frame > 0) {
      setTimer(kClose, 1);
      return;
    }
    state.picturesBlocked = true;
  }
}

}  // namespace games
