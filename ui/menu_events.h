// The menu's exit event: the child leaves the main menu for a mode or the parents' corner.
#pragma once
#include <string>

#include "engine/game.h"

namespace ui {

// "start_session" (or "first_session_start_session" in the first session), "main_menu", "exit",
// the language code and the label of where the child went.
void sendMenuExitEvent(engine::Game& game, const std::string& label);
// "first_session_start_session" in the first session, "start_session" otherwise.
std::string sessionEventName(engine::Game& game);

}  // namespace ui
