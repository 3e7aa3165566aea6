// Generated pictures of the parents' corner: the parental gate with its numbers and answer keys,
// the gate button, the settings switches, the clear-progress and backup buttons and their windows.
// Localised pictures have one frame per language (en, es, ru, pt) unless their names say otherwise.
#pragma once
#include "engine/game.h"

namespace art {

void addParentsArt(engine::Game& game);

// The parental gate.
inline constexpr const char* kCaptchaPanelNew = "spr_captcha_panel_new";  // wide: ten digit keys
inline constexpr const char* kCaptchaPanelOld = "spr_captcha_panel_old";  // four choices
inline constexpr const char* kCaptchaOperandPrefix = "btnAsk";           // + digit: the task's numbers
inline constexpr const char* kCaptchaNumberPrefix = "btn";               // + digit: the answers' numbers
inline constexpr const char* kCaptchaPlus = "spr_captcha_plus";
inline constexpr const char* kCaptchaMinus = "spr_captcha_minus";
inline constexpr const char* kCaptchaEquals = "spr_captcha_equals";
inline constexpr const char* kCaptchaQuestion = "spr_captcha_question";
inline constexpr const char* kCaptchaDigitButton = "spr_captcha_key";
inline constexpr const char* kCaptchaChoiceButton = "spr_captcha_choice";
inline constexpr const char* kParentalButton = "spr_parental";

// The settings screen. Switches: frame 2 × language + 0 on, + 1 off (the lock: + 0 off, + 1 on,
// languages en, ru, es, pt); the other buttons one frame per language.
inline constexpr const char* kSoundSwitch = "spr_config_sound";
inline constexpr const char* kVibrationSwitch = "spr_config_vibration";
inline constexpr const char* kLockSwitch = "spr_config_unlock";
inline constexpr const char* kTracingHelpSwitch = "spr_config_tracing_help";
inline constexpr const char* kClearButton = "spr_config_clear";
inline constexpr const char* kBackupButton = "spr_config_backup";
inline constexpr const char* kRestoreButton = "spr_config_restore";
inline constexpr const char* kClearWindow = "spr_config_clear_window";
inline constexpr const char* kRestoreWindow = "spr_config_restore_window";
inline constexpr const char* kYesButton = "spr_config_yes";
inline constexpr const char* kNoButton = "spr_config_no";

inline constexpr int kCaptchaNewW = 840, kCaptchaOldW = 640, kCaptchaH = 380;
inline constexpr int kSwitchW = 380, kSwitchH = 104;
// The answers stand 150 and 300 units from the left edge, 150 below the top: centred in this width.
inline constexpr int kConfirmWindowW = 450, kConfirmWindowH = 226;

}  // namespace art
