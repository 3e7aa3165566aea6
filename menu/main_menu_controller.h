// mainMenuController: greets the child once per run and language (once the first-run language list
// is gone), offers the rating window now and then, reports the menu's visit and opens the exit
// window on the back key (and F1, which first closes a rating window: one window at a time).
#pragma once
#include "engine/entity.h"

namespace menu {

class mainMenuController : public engine::Entity {
 public:
  static constexpr int kGreeting = 0, kSecondPrompt = 1, kAllowGreeting = 4, kRatingOffer = 10;

  bool check_hello = false;

  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;
  void onSceneStart() override;
  void onSceneEnd() override;
  void onGameEnd() override;
  void onBackKey() override;
  bool tracksBackKey() const override { return true; }

 private:
  bool exitAfterRating_ = false;  // F1 closed the rating window; the exit window follows once it is gone
  void openExitWindow(bool ratingWindowBlocks);
};

}  // namespace menu
