// backupNotice: one line at the foot of the settings screen telling a parent how a backup step
// went, in the current language; it fades after a few seconds.
#pragma once
#include <string>

#include "engine/entity.h"

namespace parents {

enum class Notice { Saved, Restored, NoBackup, Damaged, Newer, SaveFailed, RestoreFailed, RestoredOlder };

class backupNotice : public engine::Entity {
 public:
  static constexpr double kDepth = -50;
  static constexpr int kFade = 0;

  Notice notice = Notice::Saved;
  std::string file;  // the backup concerned, shown after the sentence

  void onCreate() override;
  void onTimer(int index) override;
  void onDraw() override;
  std::string text();  // the sentence in the current language
};

// Replaces any notice on the screen by this one.
void showNotice(engine::Game& game, Notice notice, const std::string& file = "");

}  // namespace parents
