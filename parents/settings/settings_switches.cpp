/*
 * Runs the settings switches from one table, whose rows say which picture to show, how to read the
 * setting, how to flip it and which special cases apply. A press reads the current state and
 * passes its opposite to the row's flip function; the picture is then chosen again from the stored
 * setting, at once or one frame later. The switch object itself holds no copy of the state.
 */
#include "parents/settings/settings_switches.h"

#include "analytics/send_event.h"
#include "analytics/time_helpers.h"
#include "art/parents_art.h"
#include "audio/sound_playback.h"
#include "core/helpers.h"
#include "core/run_files.h"
#include "core/session.h"
#include "engine/game.h"
#include "parents/settings/settings_frames.h"
#include "progress/progress_store.h"
#include "progress/tracing_help.h"
#include "ui/overlays.h"

namespace parents {

std::string parentCornerSession(engine::Game& game) { return core::fs(game) ? "first_session" : "general"; }

namespace {

bool soundOn(engine::Game& g) { return progress::gameProgress(g).getBool("sound"); }
// Turning off stops what is playing and gives no click; turning on clicks only once the new
// setting is in place.
void flipSound(engine::Game& g, bool on) {
  if (!on) g.audio().stopAll();
  progress::gameProgress(g).set("sound", on);
  if (on) audio::playClick(g);
  progress::saveSettings(g);
  analytics::send_event(g, "parent_corner", parentCornerSession(g), "actions", "sounds", on ? "sounds_on" : "sounds_off");
}

bool vibrationOn(engine::Game& g) { return progress::gameProgress(g).getBool("vibration"); }
void flipVibration(engine::Game& g, bool on) {
  progress::gameProgress(g).set("vibration", on);
  progress::saveSettings(g);
}

bool lockOn(engine::Game& g) { return core::session(g).lck; }
// The lock lives in the session and in a file of its own, so saveSettings is not called here.
void flipLock(engine::Game& g, bool on) {
  core::session(g).lck = on;
  core::write_file(g, core::kLetterLockFile, on ? "1" : "0");
  audio::playClick(g);
}

void flipTracingHelp(engine::Game& g, bool on) {
  progress::setTracingHelp(g, on);
  audio::playClick(g);
  progress::saveSettings(g);
}

}  // namespace

// row() indexes this table by SwitchKind, so a row moved out of order would give a switch another
// one's picture and action.
const SwitchRow kSwitches[kSwitchKinds] = {
    {art::kSoundSwitch, soundFrame, soundOn, flipSound, true, true, true, nullptr},
    {art::kVibrationSwitch, vibrationFrame, vibrationOn, flipVibration, true, true, false, nullptr},
    {art::kLockSwitch, lockFrame, lockOn, flipLock, false, false, false, "IT IS THE WRONG WAY "},
    {art::kTracingHelpSwitch, tracingHelpFrame, progress::tracingHelpOn, flipTracingHelp, true, true, false, nullptr},
};

void settingSwitch::onCreate() {
  if (row().createdLog) core::sd(game(), row().createdLog);
  setSprite(row().sprite);
  imageSpeed = 0;
  showState();
}

void settingSwitch::showState() {
  imageIndex = row().frame(game(), core::session(game()).language, row().read(game()));
}

void settingSwitch::onPressed() {
  auto& g = game();
  // The row decides whether to wait: the letter lock still flips while the exit window is up.
  if (row().waitsForExitWindow && ui::exitWindowUp(g)) return;
  row().flip(g, !row().read(g));
  if (row().showsNextFrame) setTimer(kRefresh, 1);
  else showState();
}

void settingSwitch::onTimer(int index) {
  if (index == kRefresh) showState();
}

void settingSwitch::onSceneStart() {
  if (row().reportsVisit) analytics::send_event(game(), "parent_corner", parentCornerSession(game()), "enter");
}

void settingSwitch::onSceneEnd() {
  if (!row().reportsVisit) return;
  auto& g = game();
  analytics::send_event(g, "parent_corner", parentCornerSession(g), "exit");
  analytics::send_event_timer(g, "parent_corner", parentCornerSession(g));
}

}  // namespace parents
