// The main menu's four mode buttons. Each shows the frame of the current language, breathes in turn
// with the others for ever, and on its press animation's action leaves for its mode's scene. They
// differ only by a row of kModes; each row has a type name, so that a scene and a test find it.
#pragma once
#include <cstddef>
#include <iterator>

#include "ui/buttons/main_menu_click_button.h"

namespace menu {

struct ModeButtonRow {
  const char* sprite;
  const char* scene;
  const char* eventLabel;  // the menu's exit report, nullptr for none
  bool viaController;      // the start-up controller, where there is one, makes the change
};

// In the order of the breathing chain, which starts again from the first after the last.
inline constexpr ModeButtonRow kModes[] = {
    {"spr_menu_mode_trace", "room_trace_pick_letter", nullptr, true},                // the letter pick grid
    {"spr_menu_mode_review", "reviewRoom", "Mini_game_introduce_letter", false},           // the review room
    {"spr_menu_mode_play", "playGame", "Mini_game_match_letter", false},                   // the outline game
    {"spr_menu_mode_guess", "guessGame", "Mini_game_match_letter_with_picture", false},  // the guess game
};
inline constexpr std::size_t kModeCount = std::size(kModes);

class mainMenuModeButton : public ui::mainMenuClickButton {
 public:
  static constexpr int kPulseIn = 3, kPulseOut = 4, kRefreshFrame = 10;

  explicit mainMenuModeButton(std::size_t row) : row_(row) {}

  void onCreate() override;
  void onTimer(int index) override;
  // Starts this button's pulse after the given number of frames.
  void startPulse(int frames) { setTimer(kPulseIn, frames); }
  std::size_t row() const { return row_; }

 protected:
  void action() override;

 private:
  std::size_t row_;
  void leave();
  void passPulse();  // hands the pulse on to the next button of the chain
};

template <std::size_t Row>
class modeButtonOf final : public mainMenuModeButton {
 public:
  static constexpr const char* kSprite = kModes[Row].sprite;
  modeButtonOf() : mainMenuModeButton(Row) {}
};

using mainMenuLearnAndTrace = modeButtonOf<0>;
using mainMenuLearn = modeButtonOf<1>;
using mainMenuPlay = modeButtonOf<2>;
using mainMenuGuess = modeButtonOf<3>;

}  // namespace menu
