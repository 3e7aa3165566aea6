/*
 * Places an answer's mark, gives it its sprite and moves the cross between its rest and grown
 * scales. grow() sets the target and starts the timer, which sets itself again until the scale
 * meets the target.
 */
#include "ui/cards/answer_marks.h"

#include <algorithm>
#include <cmath>

#include "art/learn_art.h"

namespace ui {

namespace {
constexpr double kTolerance = 0.00001;
}

void answerMark::cornerOf(double cardX, double cardY, double cardSide, double markW, double markH, double& x,
                          double& y) {
  // Half a mark in from the card's right and top edges: a card of side 200 at 0, 0 with a 40 by 40
  // mark gives 80, -80.
  x = cardX + cardSide / 2 - markW / 2;
  y = cardY - cardSide / 2 + markH / 2;
}

void answerMark::onCreate() {
  setSprite(right_ ? art::kCheckMark : art::kCrossMark);
  imageSpeed = 0;
}

void guessGameCrossMark::grow(bool grown) {
  target_ = grown ? kGrownScale : 1;
  setTimer(kAnimate, 1);
}

// One step of scale towards the target, the position drifting with it, so both return exactly.
void guessGameCrossMark::onTimer(int index) {
  if (index != kAnimate) return;
  const double step = target_ > xscale ? kScaleStep : -kScaleStep;
  // When grow() asks for the scale the cross already has, the timer simply ends.
  if (std::abs(target_ - xscale) < kTolerance) return;
  xscale = yscale = std::abs(target_ - xscale) <= kScaleStep + kTolerance ? target_ : xscale + step;
  const double sign = step > 0 ? 1 : -1;
  x += sign * kDriftX, y += sign * kDriftY;
  if (std::abs(target_ - xscale) < kTolerance) {
    // Counted from the start instead of summed, so no drift error stays: 1.2 is ten steps, 29
    // right and 26 up; 1 is the start itself.
    const double steps = std::round((xscale - 1) / kScaleStep);
    x = xstart + steps * kDriftX, y = ystart + steps * kDriftY;
    return;
  }
  setTimer(kAnimate, 1);
}

}  // namespace ui
