// The guess game's controller: the first round (timer 3) with its prompt (timer 4, once a voice
// still speaking has ended), the setup of a round behind
// the closed door (timer 0: a new letter after a win, two distractors in neither of its cases, three
// pictures), the end of a round (timer 1: marks go; timer 2: the victory sound), and the visit's events.
#pragma once
#include "engine/entity.h"

namespace games {

class guessGameController : public engine::Entity {
 public:
  static constexpr int kRoundSetup = 0, kRoundEnd = 1, kVictory = 2, kFirstRound = 3, kFirstPrompt = 4;
  static constexpr double kMissingVictorySeconds = 2, kQuietVictorySeconds = 1;

  void onCreate() override;
  void onTimer(int index) override;
  void onSceneStart() override;
  void onSceneEnd() override;
  void onDraw() override {}

 private:
  void firstRound();
  void roundSetup();
  void askForThePicture();
  void drawDistractors(const std::vector<int>& candidates, int c, int& a, int& b);
};

}  // namespace games
