// The settings screen's buttons that act on the progress as a whole; each acts on the press.
//   configClearProgressButton  asks whether to clear the progress
//   configBackupButton         writes a backup of the progress
//   configRestoreButton        asks whether to restore the newest backup
#pragma once
#include <cstddef>

#include "input/mtObj.h"

namespace parents {

// The buttons differ only by a row of kSettingsButtons; each row has a type name, so that the
// screen and a test find it.
struct SettingsButtonRow {
  const char* picture;              // one frame per language
  void (*pressed)(engine::Game& game);  // after the click
};

inline constexpr std::size_t kSettingsButtonCount = 3;
extern const SettingsButtonRow kSettingsButtons[kSettingsButtonCount];

class settingsButton : public input::mtObj {
 public:
  explicit settingsButton(std::size_t row) : row_(row) {}
  void onCreate() override;
  void onPressed() override;

 private:
  std::size_t row_;
};

template <std::size_t Row>
class settingsButtonOf final : public settingsButton {
 public:
  static_assert(Row < kSettingsButtonCount);
  settingsButtonOf() : settingsButton(Row) {}
};

using configClearProgressButton = settingsButtonOf<0>;
using configBackupButton = settingsButtonOf<1>;
using configRestoreButton = settingsButtonOf<2>;

}  // namespace parents
