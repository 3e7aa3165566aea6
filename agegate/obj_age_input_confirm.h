// obj_age_input_confirm: the age gate's confirm button. Its press dips it to 95 % and back over
// nine frames while no other button takes touches; then a chosen year is handed to the consent
// module, reported and the main menu opens, or, with no year yet, the year list opens.
#pragma once
#include "agegate/age_gate_text.h"
#include "input/mtObj.h"

namespace agegate {

class obj_age_input_confirm : public input::mtObj {
 public:
  bool animating = false;
  double position = 0;

  void onCreate() override;
  void onDestroy() override;
  void onPressed() override;
  void onStep() override;
  void onDraw() override;

 private:
  double startScale_ = 1;
  TextPicture label_;
  void act();
};

}  // namespace agegate
