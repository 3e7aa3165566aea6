// The settings screen's switches. Each acts on the press, takes effect at once and is kept at once,
// so a switch flipped before the app is closed stays flipped. They differ only by a row of
// kSwitches; each row has a type name, so that the scene and tests find it.
//   configSoundButton        sound on or off; it also reports the visit of the parents' corner
//   configVibrationButton    vibration on or off
//   obj_btn_unlock           the letter lock ("global.lck"): letters open one after another, or all
//   configTracingHelpButton  tracing shows how each letter is written, its way and a cue, or not
#pragma once
#include <cstddef>
#include <string>

#include "input/mtObj.h"

namespace parents {

// What one switch shows and does.
struct SwitchRow {
  const char* sprite;
  int (*frame)(engine::Game& game, const std::string& code, bool on);  // the picture of a state in a language
  bool (*read)(engine::Game& game);
  void (*flip)(engine::Game& game, bool on);  // stores the new state, keeps it and sounds it
  bool waitsForExitWindow;  // presses wait while the exit window is up
  bool showsNextFrame;      // the picture follows one frame after a change (timer kRefresh), or at once
  bool reportsVisit;        // reports the corner's visit as its scene starts and ends
  const char* createdLog;   // a debug line when created, nullptr for none
};

enum class SwitchKind : std::size_t { Sound, Vibration, LetterLock, TracingHelp };
inline constexpr std::size_t kSwitchKinds = 4;
extern const SwitchRow kSwitches[kSwitchKinds];  // in the order of SwitchKind

class settingSwitch : public input::mtObj {
 public:
  static constexpr int kRefresh = 0;
  explicit settingSwitch(SwitchKind kind) : kind_(kind) {}

  void onCreate() override;
  void onPressed() override;
  void onTimer(int index) override;
  void onSceneStart() override;
  void onSceneEnd() override;

 private:
  SwitchKind kind_;
  const SwitchRow& row() const { return kSwitches[static_cast<std::size_t>(kind_)]; }
  void showState();
};

template <SwitchKind Kind>
class switchOf final : public settingSwitch {
 public:
  switchOf() : settingSwitch(Kind) {}
};

using configSoundButton = switchOf<SwitchKind::Sound>;
using configVibrationButton = switchOf<SwitchKind::Vibration>;
using obj_btn_unlock = switchOf<SwitchKind::LetterLock>;
using configTracingHelpButton = switchOf<SwitchKind::TracingHelp>;

// "first_session" in the first session, "general" otherwise: the second value of the corner's reports.
std::string parentCornerSession(engine::Game& game);

}  // namespace parents
