// The settings screen's buttons that act on the progress as a whole; each acts on the press.
//   configClearProgressButton  asks whether to clear the progress
//   configBackupButton         writes a backup of the progress
//   configRestoreButton        asks whether to restore the newest backup
#pragma once
#include "input/mtObj.h"

namespace parents {

// A button with one frame per language.
class settingsButton : public input::mtObj {
 public:
  void onCreate() override;

 protected:
  virtual const char* pictureName() const = 0;
};

class configClearProgressButton : public settingsButton {
 public:
  void onPressed() override;

 protected:
  const char* pictureName() const override;
};

class configBackupButton : public settingsButton {
 public:
  void onPressed() override;

 protected:
  const char* pictureName() const override;
};

class configRestoreButton : public settingsButton {
 public:
  void onPressed() override;

 protected:
  const char* pictureName() const override;
};

}  // namespace parents
