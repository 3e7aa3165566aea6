/*
 * Gives the mini-games their common buttons, touch pool, events and setting switches by forwarding
 * to the input, analytics, audio and progress modules. It keeps no state of its own: language,
 * session and settings are looked up at each call.
 */
#include "games/mini_game_frame.h"

#include "analytics/send_event.h"
#include "analytics/time_helpers.h"
#include "audio/playback_context.h"
#include "core/helpers.h"
#include "core/session.h"
#include "input/obj_mtPool.h"
#include "progress/progress_store.h"
#include "ui/buttons/help_button.h"
#include "ui/buttons/main_menu_button.h"

namespace games {

namespace {
constexpr double kMenuButtonX = 76, kMenuButtonY = 76;
constexpr double kHelpButtonX = 956, kHelpButtonY = 68;

// The value pack lets the events with and without a number share one rule. Entering in a first
// session sends two events with equal values, and in a later session just the "general" one.
template <class... V>
void sendBoth(engine::Game& game, const std::string& activity, const V&... values) {
  const std::string& code = core::session(game).language;
  if (core::fs(game)) analytics::send_event(game, "first_session", code, activity, values...);
  analytics::send_event(game, "general", code, activity, values...);
}
}  // namespace

void createMiniGameFrame(engine::Game& game) {
  game.create<input::obj_mtPool>(0, 0);
  game.create<ui::mainMenuButton>(kMenuButtonX, kMenuButtonY, kFrameDepth);
  game.create<ui::HelpButton>(kHelpButtonX, kHelpButtonY, kFrameDepth);
}

void sendMiniGameEvent(engine::Game& game, const std::string& activity, const std::string& what) {
  sendBoth(game, activity, what);
}

void sendMiniGameEvent(engine::Game& game, const std::string& activity, const std::string& what, int value) {
  sendBoth(game, activity, what, value);
}

// The progress event goes through sendBoth, while the timer event is sent by a single direct call.
void sendMiniGameExit(engine::Game& game, const std::string& activity, int progress) {
  sendMiniGameEvent(game, activity, "exit_level_progress", progress);
  analytics::send_event_timer(game, core::session(game).language, activity);
}

bool soundOn(engine::Game& game) { return audio::context::soundOn(game); }
bool vibrationOn(engine::Game& game) { return progress::gameProgress(game).getBool("vibration"); }

}  // namespace games
