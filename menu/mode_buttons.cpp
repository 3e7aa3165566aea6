/*
 * Passes a small pulse from button to button in a ring and, after a click, leaves the menu as the
 * button's kModes row says. Each button shrinks and grows by timers, then passPulse starts the
 * next; clicks run on the base class's timers.
 */
#include "menu/mode_buttons.h"

#include "core/helpers.h"
#include "core/session.h"
#include "ui/menu_events.h"
#include "ui/overlays.h"
#include "startup/game_controller.h"

namespace menu {

namespace {
constexpr double kPulseLow = 0.97, kPulseStep = 0.01, kTolerance = 0.00001;
constexpr int kNextPulseFrames = 5;
constexpr double kChainRestartSeconds = 3;
}  // namespace

void mainMenuModeButton::onCreate() {
  setSprite(kModes[row_].sprite);
  imageSpeed = 0;
  imageIndex = core::session(game()).languageIndex;
  setTimer(kRefreshFrame, 1);
  // Only the first button starts the chain; a start from each button would set several pulses
  // running at once.
  if (row_ == 0) startPulse(game().frames(kChainRestartSeconds));
}

void mainMenuModeButton::onTimer(int index) {
  switch (index) {
    case kPulseIn:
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
      // The click animation's timers arrive here too; without this call action would not be
      // reached.
      ui::mainMenuClickButton::onTimer(index);
  }
}

void mainMenuModeButton::action() {
  if (ui::exitWindowUp(game())) return;
  leave();
}

void mainMenuModeButton::leave() {
  auto& g = game();
  const ModeButtonRow& mode = kModes[row_];
  if (mode.eventLabel) ui::sendMenuExitEvent(g, mode.eventLabel);
  core::session(g).isMenuButtonsBlocked = false;
  // Without a controller, or for a mode that does not use one, the scene is entered directly.
  auto* controller = mode.viaController ? startup::controller(g) : nullptr;
  if (controller)
    controller->onTimer(startup::gameController::kToPickLetter);
  else
    core::room_goter(g, mode.scene);
}

void mainMenuModeButton::passPulse() {
  const std::size_t next = (row_ + 1) % kModeCount;
  // The wrap to row 0 waits 3 seconds, every other hand-over 5 frames.
  const int frames = next == 0 ? game().frames(kChainRestartSeconds) : kNextPulseFrames;
  mainMenuModeButton* found = nullptr;
  game().each<mainMenuModeButton>([&](mainMenuModeButton& b) {
    if (!found && b.row() == next) found = &b;
  });
  if (found) found->startPulse(frames);
}

}  // namespace menu
