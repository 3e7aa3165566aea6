// obj_age_input_link: the privacy-policy link in the age gate's top-left corner; a press (once per
// hold) reports it and opens the policy page in the browser.
#pragma once
#include "agegate/age_gate_text.h"
#include "input/mtObj.h"

namespace agegate {

class obj_age_input_link : public input::mtObj {
 public:
  static constexpr double kInset = 20;
  bool held = false;

  void onCreate() override;
  void onDestroy() override;
  void onPressed() override;
  void onGlobalRelease() override { held = false; }
  void onDraw() override;
  bool mtHit(double px, double py) const override;

 private:
  TextPicture label_;
};

}  // namespace agegate
