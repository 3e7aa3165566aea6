/*
 * Each switch handles its own press: it flips the stored setting and then refreshes its picture
 * through showState, which asks the subclass's frameNow for the frame. frameNow reads the setting
 * afresh, so no switch keeps a copy that could drift from it. Sound, vibration and tracing help
 * refresh by a one-frame timer, the letter lock within the press. The sound switch also sends
 * reports as the scene starts and ends.
 */
#include "parents/settings_switches.h"

#include "analytics/send_event.h"
#include "analytics/time_helpers.h"
#include "art/parents_art.h"
#include "audio/sound_playback.h"
#include "core/helpers.h"
#include "core/obj_ads_push_new.h"
#include "core/progress_store.h"
#include "core/session.h"
#include "core/tracing_help.h"
#include "engine/game.h"
#include "menu/overlays.h"
#include "parents/settings_frames.h"

namespace parents {

std::string parentCornerSession(engine::Game& game) { return core::fs(game) ? "first_session" : "general"; }

void settingSwitch::onTimer(int index) {
  if (index == kRefresh) showState();
}

// Sound.

void configSoundButton::onCreate() {
  setSprite(art::kSoundSwitch);
  imageSpeed = 0;
  showState();
}

// In Spanish with the sound off this gives 2 + 1 = 3.
int configSoundButton::frameNow() {
  return soundFrame(core::session(game()).language, core::gameProgress(game()).getBool("sound"));
}

void configSoundButton::onPressed() {
  auto& g = game();
  if (menu::exitWindowUp(g)) return;
  auto& progress = core::gameProgress(g);
  // The new state is worked out once, since the steps differ by it: off silences what is playing,
  // while on stores the setting first and clicks after.
  const bool on = !progress.getBool("sound");
  if (!on) g.audio().stopAll();
  progress.set("sound", on);
  if (on) audio::playClick(g);
  core::saveSettings(g);
  analytics::send_event(g, "parent_corner", parentCornerSession(g), "actions", "sounds", on ? "sounds_on" : "sounds_off");
  setTimer(kRefresh, 1);
}

void configSoundButton::onSceneStart() {
  analytics::send_event(game(), "parent_corner", parentCornerSession(game()), "enter");
}

void configSoundButton::onSceneEnd() {
  auto& g = game();
  analytics::send_event(g, "parent_corner", parentCornerSession(g), "exit");
  analytics::send_event_timer(g, "parent_corner", parentCornerSession(g));
}

// Vibration.

void configVibrationButton::onCreate() {
  setSprite(art::kVibrationSwitch);
  imageSpeed = 0;
  showState();
}

int configVibrationButton::frameNow() {
  return vibrationFrame(core::session(game()).language, core::gameProgress(game()).getBool("vibration"));
}

void configVibrationButton::onPressed() {
  auto& g = game();
  if (menu::exitWindowUp(g)) return;
  auto& progress = core::gameProgress(g);
  progress.set("vibration", !progress.getBool("vibration"));
  core::saveSettings(g);
  setTimer(kRefresh, 1);
}

// Tracing help.

void configTracingHelpButton::onCreate() {
  setSprite(art::kTracingHelpSwitch);
  imageSpeed = 0;
  showState();
}

int configTracingHelpButton::frameNow() {
  return tracingHelpFrame(core::session(game()).language, core::tracingHelpOn(game()));
}

void configTracingHelpButton::onPressed() {
  auto& g = game();
  if (menu::exitWindowUp(g)) return;
  core::setTracingHelp(g, !core::tracingHelpOn(g));
  // Clicks whichever way the setting went, unlike the sound switch, which clicks only when turned
  // on.
  audio::playClick(g);
  core::saveSettings(g);
  setTimer(kRefresh, 1);
}

// The letter lock.

void obj_btn_unlock::onCreate() {
  core::sd(game(), "IT IS THE WRONG WAY ");
  setSprite(art::kLockSwitch);
  imageSpeed = 0;
  showState();
}

// The set state has the higher frame of the pair here, the reverse of the other switches: Russian
// gives 3 when lck is set and 2 when it is not.
int obj_btn_unlock::frameNow() { return lockFrame(core::session(game()).language, core::session(game()).lck); }

// The press does not look at the exit window, so the lock can flip while that is up. The state
// goes to a file of its own rather than through saveSettings.
void obj_btn_unlock::onPressed() {
  auto& g = game();
  auto& s = core::session(g);
  s.lck = !s.lck;
  core::write_file(g, core::kLetterLockFile, s.lck ? "1" : "0");
  showState();
  audio::playClick(g);
}

}  // namespace parents
