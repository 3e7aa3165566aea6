// The main menu's four mode buttons. Each shows the frame of the current language, breathes in turn
// with the others for ever, and on its press animation's action leaves for its mode's scene.
#pragma once
#include <string>

#include "menu/main_menu_click_button.h"

namespace menu {

class mainMenuModeButton : public mainMenuClickButton {
 public:
  static constexpr int kPulseIn = 3, kPulseOut = 4, kRefreshFrame = 10;

  void onCreate() override;
  void onTimer(int index) override;
  // Starts this button's pulse after the given number of frames.
  void startPulse(int frames) { setTimer(kPulseIn, frames); }

 protected:
  void action() override;
  virtual const char* spriteName() const = 0;
  virtual void leave() = 0;
  // Hands the pulse on to the next button of the chain.
  virtual void passPulse() = 0;
  // The usual way out: exit event, unblock the menu, change scene.
  void leaveTo(const std::string& scene, const std::string& eventLabel);
};

// To the letter pick grid.
class mainMenuLearnAndTrace : public mainMenuModeButton {
 public:
  static constexpr const char* kSprite = "spr_menu_mode_trace";
  void onCreate() override;

 protected:
  const char* spriteName() const override { return kSprite; }
  void leave() override;
  void passPulse() override;
};

// To the review room.
class mainMenuLearn : public mainMenuModeButton {
 public:
  static constexpr const char* kSprite = "spr_menu_mode_review";

 protected:
  const char* spriteName() const override { return kSprite; }
  void leave() override { leaveTo("reviewRoom", "Mini_game_introduce_letter"); }
  void passPulse() override;
};

// To the outline game.
class mainMenuPlay : public mainMenuModeButton {
 public:
  static constexpr const char* kSprite = "spr_menu_mode_play";

 protected:
  const char* spriteName() const override { return kSprite; }
  void leave() override { leaveTo("playGame", "Mini_game_match_letter"); }
  void passPulse() override;
};

// To the guess game.
class mainMenuGuess : public mainMenuModeButton {
 public:
  static constexpr const char* kSprite = "spr_menu_mode_guess";

 protected:
  const char* spriteName() const override { return kSprite; }
  void leave() override { leaveTo("guessGame", "Mini_game_match_letter_with_picture"); }
  void passPulse() override;
};

}  // namespace menu
