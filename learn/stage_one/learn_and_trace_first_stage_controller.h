// The controller of stage one, meet the letter: introduces the letter ("this picture starts
// with..."), makes it pop and says it, and reports the stage's start and an unfinished end.
// Entering with one medal takes it back, so the stage always earns it anew.
#pragma once
#include "engine/entity.h"

namespace learn {

class learnAndTraceFirstStageController : public engine::Entity {
 public:
  static constexpr int kAfterPromptFrames = 15;
  static constexpr int kPopDelayFrames = 5;
  static constexpr int kIntroducedTimer = 0;  // the intro prompt is over: the letter pops and is said

  void onCreate() override;
  void onTimer(int index) override;
  void onSceneStart() override;
  void onSceneEnd() override;
  void onDraw() override {}
};

// Russian letters 28, 29 and 30 (the hard sign, Y and the soft sign) have their own introduction
// and are not said after it.
bool hasOwnIntroduction(engine::Game& game);

}  // namespace learn
