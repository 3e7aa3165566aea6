// obj_btnCaptcha_close: the cross at the parental gate's top-right corner; closing counts "test_close_tap".
#pragma once
#include "input/obj_btn.h"

namespace parents {

class obj_btnCaptcha_close : public input::obj_btn {
 public:
  void onCreate() override;
  void onUser(int index) override;
};

}  // namespace parents
