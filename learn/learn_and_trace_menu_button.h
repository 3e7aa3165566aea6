// The way back to the main menu from the course's scenes: the menu's return button (its look, press
// animation and back key), with the course's own leaving: the interface unlocks, the sound stops
// and the store is saved. Leaving stage three after its tenth medal cancels the move to the next letter.
#pragma once
#include "ui/buttons/main_menu_button.h"

namespace learn {

class learnAndTraceMenuButton : public ui::mainMenuButton {
 public:
  void onSceneStart() override;

 protected:
  void action() override;
};

}  // namespace learn
