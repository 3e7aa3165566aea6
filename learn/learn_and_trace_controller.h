// The router of the learn-and-trace course. It lives for the whole run and, from the number of
// medals a letter has, sends the letter to its next stage (timer 0): none, stage one; 1 or 2,
// tracing the upper case; 3 to 6, the lower case; 7 to 9, stage three; 10, the letter is
// completed in place and the next letter opens. Its timers 1 and 2 say the pick grid's prompts.
#pragma once
#include "engine/entity.h"

namespace learn {

class learnAndTraceController : public engine::Entity {
 public:
  static constexpr int kRouteTimer = 0;
  static constexpr int kChooseLetterTimer = 1;      // "choose_a_letter"
  static constexpr int kChooseNextLetterTimer = 2;  // "choose_the_next_letter"

  // A stage's scene end reports a "fail" only while this holds; cleared when the letter moves on.
  bool canSendFail = true;

  void onCreate() override;
  void onTimer(int index) override;
  void onSceneStart() override { canSendFail = true; }
  void onSceneEnd() override;
  void onDraw() override {}

 private:
  void route();
  void complete(int letter);
};

// The run's router, made (persistent) on first use.
learnAndTraceController& router(engine::Game& game);

// Sends a stage's success event, in the first session twice: "introduce_letter" or "draw_letter".
void sendStageSuccess(engine::Game& game, const char* stage);

}  // namespace learn
