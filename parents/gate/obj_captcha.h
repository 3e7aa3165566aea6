// obj_captcha: the parental gate, a panel with a small sum or difference that a reader solves and a
// small child cannot. The right answer opens the parents' corner; a wrong answer, the close button,
// a tap beside the panel and the back key close it, each counted in gameProgress, saved and reported.
#pragma once
#include <functional>
#include <string>

#include "engine/entity.h"
#include "parents/gate/captcha_task.h"

namespace parents {

class obj_captcha : public engine::Entity {
 public:
  // In front of the menu's windows; the outside catcher lies behind the panel, the buttons before it.
  static constexpr double kDepth = -300, kCatcherDepth = -290, kButtonDepth = -310;
  static constexpr int kCheckAnswer = 0;  // user event: an answer button set pv
  static constexpr int kBackKeyClose = 0;  // timer
  static constexpr int kBackKeyFrames = 5;

  std::string strCap;  // "captcha_new" or "captcha_old"
  CaptchaKind kind = CaptchaKind::Digits;
  int ar1 = 1, ar2 = 0;
  bool plus = true;
  int res = 1;
  int pv = -1;  // the last answer given
  bool track_back_key = true;
  // What a right answer opens; none: the parents' corner.
  std::function<void(engine::Game&)> solved;

  void onCreate() override;
  void onDestroy() override;
  void onDraw() override;
  void onUser(int index) override;
  void onBackKey() override { setTimer(kBackKeyClose, kBackKeyFrames); }
  void onTimer(int index) override;
  bool tracksBackKey() const override { return track_back_key; }

  // Whether a point lies on the panel.
  bool covers(double px, double py) const;
  // Counts a way out under its gameProgress counter, saves, reports it and removes the gate.
  void closeBy(const std::string& counter);
};

// The open gate, or null.
obj_captcha* openGate(engine::Game& game);
// Opens a gate with its outside catcher at the scene's centre, unless one is open; a right answer
// runs `solved`, or enters the parents' corner when it is empty. The gate asks for a grown-up aloud.
obj_captcha* openParentalGate(engine::Game& game, std::function<void(engine::Game&)> solved = {});

}  // namespace parents
