/*
 * A press only sets a timer here; the squeeze then passes from timer to timer in kSqueeze until
 * kAction calls the subclass's action().
 */
#include "ui/buttons/main_menu_click_button.h"

#include "core/session.h"
#include "ui/buttons/press_squeeze.h"
#include "ui/overlays.h"

namespace ui {

namespace {
constexpr PressSqueeze kSqueeze{mainMenuClickButton::kShrink, mainMenuClickButton::kGrow, mainMenuClickButton::kAction,
                                0.8, 0.05};
}

bool mainMenuClickButton::inputBlocked() {
  auto& g = game();
  return core::session(g).isMenuButtonsBlocked || exitWindowUp(g) || parentalGateUp(g) || languageListUp(g);
}

void mainMenuClickButton::md_handle() {
  if (inputBlocked()) return;
  // Both timers at rest mean no shrinking or growing is under way, so a held finger cannot restart
  // it midway.
  if (timer[kShrink] <= 0 && timer[kGrow] <= 0) setTimer(kShrink, 1);
}

void mainMenuClickButton::onTimer(int index) {
  if (index == kAction)
    action();
  else
    kSqueeze.onTimer(*this, index);
}

}  // namespace ui
