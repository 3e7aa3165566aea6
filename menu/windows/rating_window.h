// ratingWindow: asks for a store rating or feedback. Yes opens the store page, no the feedback mail;
// both answer it for good. The cross and the back key only close it.
#pragma once
#include "engine/entity.h"

namespace menu {

class ratingWindow : public engine::Entity {
 public:
  static constexpr double kDepth = -110;
  static constexpr int kClose = 0, kRemove = 1;

  void onCreate() override;
  void onTimer(int index) override;
  void onBackKey() override { close(2); }
  bool tracksBackKey() const override { return true; }

  void close(int frames) { setTimer(kClose, frames); }
};

}  // namespace menu
