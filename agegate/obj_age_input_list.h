// obj_age_input_list: the year list over the age gate's page. A finger drags it; let go it coasts
// and stops exactly on a row; a tap brings the tapped row to the middle. OK takes the middle row's
// year, cancel changes nothing; both close the list.
#pragma once
#include "agegate/age_gate_text.h"
#include "input/mtObj.h"

namespace agegate {

class obj_age_input_list : public input::mtObj {
 public:
  static constexpr double kSpace = 80;
  static constexpr int kCancel = 0, kOk = 1;  // user events of the list's buttons

  bool first_choose = true;
  int total_years = 121;
  double offset = 0;
  int age = 0;  // the row in the middle
  double speed = 0;
  bool md = false;
  bool scroll = false;

  // Sets the list up: a first choice opens on the placeholder, a later one on the chosen age.
  void open(bool firstChoice, int chosenAge);
  void onDestroy() override;
  void onPressed() override;
  void onStep() override;
  void onGlobalRelease() override;
  void onUser(int index) override;
  void onDraw() override;
  bool mtHit(double, double) const override { return true; }  // its backdrop covers the page

 private:
  double pressY_ = 0, lastY_ = 0;
  TextPicture title_;
};

}  // namespace agegate
