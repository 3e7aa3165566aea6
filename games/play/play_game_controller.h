// The outline game's controller: the intro prompts (timers 2 and 3) over the first round's outlines,
// new rounds of three letters (timer 0), handing out the next letter or ending the round with praise and a shuffle (timer 1), and
// the drag hint from the handed-out letter to its outline (timer 10). Creating it
// starts the round lists afresh.
#pragma once
#include "engine/entity.h"

namespace games {

class playGameController : public engine::Entity {
 public:
  static constexpr int kNewRound = 0, kNextLetter = 1, kIntro = 2, kIntroSecond = 3, kHint = 10;
  static constexpr double kHintSeconds = 5, kHintFirstSeconds = 7, kQuietRoundSeconds = 1;
  static constexpr int kAfterMatchFrames = 15;
  static constexpr double kShuffleGain = 0.5;
  static constexpr double kScale = 0.7;  // the letters and outlines against their art

  void onCreate() override;
  void onTimer(int index) override;
  void onSceneStart() override;
  void onSceneEnd() override;
  void onDraw() override {}
  // The intro prompts again, then a fresh round: the round on hand is dropped, so that it never
  // hands out a second letter.
  void replayIntro();

 private:
  // Draws the round's letters and shows their outlines; the first letter follows when told.
  void newRound(bool handOut);
  void nextLetter();
  void showHint();
};

}  // namespace games
