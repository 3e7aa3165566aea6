// obj_captBtn: one answer of the parental gate, a squash button showing its number over its button
// picture. When its squash ends it gives its value to the gate and has the gate check it.
#pragma once
#include "input/obj_btn.h"

namespace parents {

class obj_captBtn : public input::obj_btn {
 public:
  static constexpr double kNumberScale = 0.8;  // of the button's own scale
  int val = 0;

  // The value and the button's look: a small digit key, or a large choice.
  void setValue(int value, bool large);
  void onUser(int index) override;
  void onDraw() override;
};

}  // namespace parents
