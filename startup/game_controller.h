// gameController: loads the progress store at start-up and, for the whole run, performs two scene
// changes on request: timer 0 goes to the main menu, timer 1 to the letter pick grid (each stops
// all audio first). After the menu's first frame it reads the alphabets the start left unread,
// one a frame. It saves the store at game end and when the app goes to the background. Only one exists; a second one destroys itself at once and touches nothing.
#pragma once
#include "engine/entity.h"

namespace startup {

class gameController : public engine::Entity {
 public:
  static constexpr int kToMainMenu = 0;
  static constexpr int kToPickLetter = 1;
  static constexpr int kReadStore = 2;  // reads the alphabets the start left unread

  void onCreate() override;
  void onDestroy() override;
  void onTimer(int index) override;
  void onGameEnd() override;
  void onAsync(const engine::AsyncEvent& event) override;

 private:
  bool duplicate_ = false;
};

// The run's controller, or null before start-up.
gameController* controller(engine::Game& game);

}  // namespace startup
