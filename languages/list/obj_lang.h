// obj_lang: the language button in the main menu's top-left corner. It takes the stored language
// for the run, opens the language list on a press, and opens it by itself on the first run, when
// no language has been chosen yet.
#pragma once
#include "input/mtObj.h"

namespace languages {

class obj_lang : public input::mtObj {
 public:
  static constexpr double kDepth = 50;
  static constexpr int kPlace = 0;

  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;
  void onPressed() override;
  void onDraw() override;
};

}  // namespace languages
