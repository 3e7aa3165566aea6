/*
 * Runs four buttons as a ring in which a pulse travels: a button shrinks and regrows through its
 * own timers, then passPulse finds the next one and starts its timer. The trace button sets the
 * ring going when it is created. A press that is not held back by the exit window ends in leave(),
 * which changes the scene.
 */
#include "menu/mode_buttons.h"

#include "core/game_controller.h"
#include "core/helpers.h"
#include "core/session.h"
#include "menu/menu_events.h"
#include "menu/overlays.h"

namespace menu {

namespace {
constexpr double kPulseLow = 0.97, kPulseStep = 0.01, kTolerance = 0.00001;
constexpr int kNextPulseFrames = 5;
constexpr double kChainRestartSeconds = 3;

template <class Next>
void pulseNext(engine::Game& game, int frames) {
  // If the next button does not exist, the pulse ends here and nothing restarts the ring.
  if (auto* next = game.first<Next>()) next->startPulse(frames);
}
}  // namespace

void mainMenuModeButton::onCreate() {
  setSprite(spriteName());
  imageSpeed = 0;
  imageIndex = core::session(game()).languageIndex;
  // The language frame is read again one frame later, in case the index changes after this button
  // is created.
  setTimer(kRefreshFrame, 1);
}

void mainMenuModeButton::onTimer(int index) {
  switch (index) {
    case kPulseIn:
      // The scale goes 1, 0.99, 0.98, 0.97 and then turns; the tolerance keeps rounding error from
      // adding a fourth step.
      if (scale() > kPulseLow + kTolerance) {
        setScale(scale() - kPulseStep);
        setTimer(kPulseIn, 1);
      } else {
        setTimer(kPulseOut, 1);
      }
      break;
    case kPulseOut:
      if (scale() < 1 - kTolerance) {
        setScale(scale() + kPulseStep);
        setTimer(kPulseOut, 1);
      } else {
        setScale(1);
        passPulse();
      }
      break;
    case kRefreshFrame:
      imageIndex = core::session(game()).languageIndex;
      break;
    default:
      mainMenuClickButton::onTimer(index);
  }
}

void mainMenuModeButton::action() {
  if (exitWindowUp(game())) return;
  leave();
}

void mainMenuModeButton::leaveTo(const std::string& scene, const std::string& eventLabel) {
  sendMenuExitEvent(game(), eventLabel);
  // The flag lives in the session, not in the scene, and the carousel refuses card presses while
  // it is set.
  core::session(game()).isMenuButtonsBlocked = false;
  core::room_goter(game(), scene);
}

void mainMenuLearnAndTrace::onCreate() {
  mainMenuModeButton::onCreate();
  startPulse(game().frames(kChainRestartSeconds));
}

void mainMenuLearnAndTrace::leave() {
  core::session(game()).isMenuButtonsBlocked = false;
  // The controller's timer handler is called directly, so its step runs at once instead of waiting
  // for a timer.
  if (auto* controller = core::controller(game()))
    controller->onTimer(core::gameController::kToPickLetter);
  else
    core::room_goter(game(), "room_trace_pick_letter");
}

void mainMenuLearnAndTrace::passPulse() { pulseNext<mainMenuLearn>(game(), kNextPulseFrames); }
void mainMenuLearn::passPulse() { pulseNext<mainMenuPlay>(game(), kNextPulseFrames); }
void mainMenuPlay::passPulse() { pulseNext<mainMenuGuess>(game(), kNextPulseFrames); }
void mainMenuGuess::passPulse() { pulseNext<mainMenuLearnAndTrace>(game(), game().frames(kChainRestartSeconds)); }

}  // namespace menu
