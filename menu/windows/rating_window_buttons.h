// The rating window's buttons: ratingWindowYes (rate in the store), ratingWindowNo (write to us) and
// the cross ratingWindowNever (not now).
#pragma once
#include "input/mtObj.h"

namespace menu {

class ratingWindowYes : public input::mtObj {
 public:
  void onCreate() override;
  void onPressed() override;
};

class ratingWindowNo : public input::mtObj {
 public:
  void onCreate() override;
  void onReleased() override;
};

class ratingWindowNever : public input::mtObj {
 public:
  void onCreate() override;
  void onReleased() override;
};

}  // namespace menu
