// obj_age_input_btn: the year list's cancel (type 0) and OK (type 1) buttons. They take no touch in
// their first five frames, so the finger that opened the list cannot press one; a press runs the
// list's user event of the type once per hold.
#pragma once
#include "agegate/age_gate_text.h"
#include "input/mtObj.h"

namespace agegate {

class obj_age_input_btn : public input::mtObj {
 public:
  static constexpr int kWake = 11;
  static constexpr int kWakeFrames = 5;

  int type = 0;
  bool held = false;

  void setType(int t);
  void onCreate() override;
  void onDestroy() override;
  void onTimer(int index) override;
  void onPressed() override;
  void onGlobalRelease() override { held = false; }
  void onDraw() override;

 private:
  TextPicture label_;
};

}  // namespace agegate
