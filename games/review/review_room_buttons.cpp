/*
 * Runs the squash of the two step buttons as a chain of one-frame timers, shrink, then grow, then
 * done, where each stage arms the next. A press only starts the chain; the letter changes when the
 * done stage sets a timer on the controller. The buttons differ in timer numbers, sprite and
 * whether they must be visible to act.
 */
#include "games/review/review_room_buttons.h"

#include <algorithm>

#include "art/games_art.h"
#include "audio/sound_playback.h"
#include "core/session.h"
#include "engine/game.h"
#include "games/mini_games_state.h"
#include "games/review/review_room_controller.h"

namespace games {

namespace {
// Repeated steps of 0.05 leave rounding errors, so 0.7 and 1 are compared with this margin.
constexpr double kTolerance = 0.00001;
}

reviewRoomNextButton::reviewRoomNextButton()
    : reviewRoomStepButton(2, 3, 4, reviewRoomController::kNextLetter, true, art::kReviewNextButton) {}

reviewRoomPrevButton::reviewRoomPrevButton()
    : reviewRoomStepButton(0, 1, 2, reviewRoomController::kPreviousLetter, false, art::kReviewPrevButton) {}

void reviewRoomStepButton::onCreate() {
  setSprite(sprite_);
  imageSpeed = 0;
}

void reviewRoomStepButton::md_handle() {
  auto& g = game();
  if (core::session(g).isInterfaceLocked) return;
  // md_handle runs every frame while held; without this check each frame would click, count a step
  // and restart the squash.
  if (timerRunning(shrink_) || timerRunning(grow_) || timerRunning(done_)) return;
  audio::playClick(g);
  if (auto* controller = g.first<reviewRoomController>()) controller->cancelHint();
  ++reviewState(g).progressInMini3;
  setTimer(shrink_, 1);
}

void reviewRoomStepButton::onTimer(int index) {
  if (index == shrink_) {
    if (xscale > kSquashed + kTolerance) {
      setScale(std::max(kSquashed, xscale - kStep));
      setTimer(shrink_, 1);
    } else {
      setTimer(grow_, 1);
    }
  } else if (index == grow_) {
    if (xscale < 1 - kTolerance) {
      setScale(std::min(1.0, xscale + kStep));
      setTimer(grow_, 1);
    } else {
      setScale(1);
      setTimer(done_, 1);
    }
  } else if (index == done_) {
    if (onlyWhenShown_ && !visible) return;
    if (auto* controller = game().first<reviewRoomController>()) controller->setTimer(controllerTimer_, 1);
  }
}

}  // namespace games
