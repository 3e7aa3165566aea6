/*
 * Picks the event name by core::fs() and sends it with the session's language and the caller's
 * label.
 */
#include "ui/menu_events.h"

#include "analytics/send_event.h"
#include "core/helpers.h"
#include "core/session.h"

namespace ui {

std::string sessionEventName(engine::Game& game) {
  return core::fs(game) ? "first_session_start_session" : "start_session";
}

void sendMenuExitEvent(engine::Game& game, const std::string& label) {
  analytics::send_event(game, sessionEventName(game), "main_menu", "exit", core::session(game).language, label);
}

}  // namespace ui
