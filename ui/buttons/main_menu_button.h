// mainMenuButton: the way back to the main menu from the game scenes, by a press or the back key.
#pragma once
#include "ui/buttons/main_menu_click_button.h"

namespace ui {

class mainMenuButton : public mainMenuClickButton {
 public:
  void onCreate() override;
  void onSceneStart() override;
  void onBackKey() override;

 protected:
  void action() override;
};

}  // namespace ui
