// A window that asks a parent to confirm a step that cannot be undone: a question over the dim
// layer, a yes and a no button. No, the back key and leaving the window alone change nothing.
//   configClearProgressWindow  clears the letters and medals of every alphabet
//   configRestoreWindow        replaces the progress by the newest backup
#pragma once
#include "engine/entity.h"
#include "input/obj_btn.h"

namespace parents {

class confirmWindow : public engine::Entity {
 public:
  static constexpr double kDepth = -110;  // in front of the dim layer

  void onCreate() override;
  void onDestroy() override;
  void onBackKey() override { destroy(); }
  bool tracksBackKey() const override { return true; }

  // The yes button's action; the window closes afterwards.
  virtual void confirmed() = 0;

 protected:
  virtual const char* pictureName() const = 0;
};

class configClearProgressWindow : public confirmWindow {
 public:
  void confirmed() override;

 protected:
  const char* pictureName() const override;
};

class configRestoreWindow : public confirmWindow {
 public:
  void confirmed() override;

 protected:
  const char* pictureName() const override;
};

// The answers of every confirm window; each acts when its squash ends.
class configClearProgressYes : public input::obj_btn {
 public:
  void onCreate() override;
  void onUser(int index) override;
};

class configClearProgressNo : public input::obj_btn {
 public:
  void onCreate() override;
  void onUser(int index) override;
};

}  // namespace parents
