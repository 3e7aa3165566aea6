// The marks of stage three's answers: a check mark on the right picture, a cross on a wrong one,
// in the picture card's top right corner. They stay until the turn is cleared.
#pragma once
#include "engine/game.h"
#include "learn/stage_three/learn_and_trace_third_stage_picture.h"
#include "ui/cards/answer_marks.h"

namespace learn {

class learnAndTraceThirdStageMark : public ui::answerMark {
 public:
  static constexpr double kDepth = -2;  // in front of the pictures, behind the closing door
  using answerMark::answerMark;
};

class learnAndTraceThirdStageCheckMark : public learnAndTraceThirdStageMark {
 public:
  learnAndTraceThirdStageCheckMark() : learnAndTraceThirdStageMark(true) {}
};

class learnAndTraceThirdStageCrossMark : public learnAndTraceThirdStageMark {
 public:
  learnAndTraceThirdStageCrossMark() : learnAndTraceThirdStageMark(false) {}
};

// Creates a mark of that kind in the corner of the picture's card.
template <class Mark>
Mark* createMark(engine::Game& game, const learnAndTraceThirdStagePicture& picture) {
  Mark* mark = game.create<Mark>(0, 0, learnAndTraceThirdStageMark::kDepth);
  picture.markPlace(mark->width(), mark->height(), mark->x, mark->y);
  return mark;
}

}  // namespace learn
