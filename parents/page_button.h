// A touch area of a grown-up page: a rectangle about its position that runs its action on the press.
// Pages draw their buttons themselves (they know what each shows); the button only takes the touch.
#pragma once
#include <functional>

#include "input/mtObj.h"

namespace parents {

class pageButton : public input::mtObj {
 public:
  pageButton(double w, double h, std::function<void()> action) : w_(w), h_(h), action_(std::move(action)) {}
  void onCreate() override { visible = false; }
  void onPressed() override;
  bool mtHit(double px, double py) const override {
    return px >= x - w_ / 2 && px <= x + w_ / 2 && py >= y - h_ / 2 && py <= y + h_ / 2;
  }

 private:
  double w_, h_;
  std::function<void()> action_;
};

}  // namespace parents
