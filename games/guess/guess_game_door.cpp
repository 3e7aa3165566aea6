/*
 * Moves the cupboard door one picture per timer call, re-arming the timer until the door is fully
 * open or shut, and keeps isDoorOpen and picturesBlocked, which decide whether presses count.
 */
#include "games/guess/guess_game_door.h"

#include "art/games_art.h"
#include "engine/game.h"
#include "games/mini_games_state.h"

namespace games {

guessGameDoor::guessGameDoor() : ui::pictureDoor(art::kGuessDoor, kInFront) {}

void guessGameDoor::onTimer(int index) {
  auto& state = guessState(game());
  if (index == kOpen) {
    openOneFrame();
    if (!isOpen()) {
      state.isDoorOpen = false;
      setTimer(kOpen, 1);
      return;
    }
    setDepth(kBehindPictures);
    state.picturesBlocked = false;
    state.isDoorOpen = true;
  } else if (index == kClose) {
    // An opening still under way would step the door back between the closing steps.
    setTimer(kOpen, -1);
    setDepth(kInFront);
    state.isDoorOpen = false;
    shutOneFrame();
    if (!isShut()) {
      setTimer(kClose, 1);
      return;
    }
    state.picturesBlocked = true;
  }
}

}  // namespace games
