// obj_age_input_window: the age gate's page, a white page with the request, the year field, the
// confirm button and the privacy link. A press on the field opens the year list; the page has no
// way out but confirming a year.
#pragma once
#include "agegate/age_gate_text.h"
#include "input/mtObj.h"

namespace agegate {

class obj_age_input_window : public input::mtObj {
 public:
  bool start = true;  // no year chosen yet
  int age = 0;
  bool press = false;
  double phase = 0;  // the year field's blink

  void onCreate() override;
  void onDestroy() override;
  void onStep() override;
  void onPressed() override;
  void onGlobalRelease() override { press = false; }
  void onDraw() override;
  bool mtHit(double, double) const override { return true; }

  // Opens the year list at the window's centre: a first choice, or on the chosen year.
  void openList(bool firstChoice);
  int chosenYear();

 private:
  TextPicture request_;
  void drawRequest(double viewTop);
};

}  // namespace agegate
