// What every mini-game scene holds besides its game: the touch pool, the way back to the main menu,
// the help button, and the events of entering and leaving ("first_session" in the first session,
// then "general", with the language code and the game's name).
#pragma once
#include <string>

#include "engine/game.h"

namespace games {

inline constexpr double kFrameDepth = -40;  // buttons of the frame, in front of the game

void createMiniGameFrame(engine::Game& game);

// send_event("first_session", language, activity, values...) in the first session, then always
// the same with "general".
void sendMiniGameEvent(engine::Game& game, const std::string& activity, const std::string& what);
void sendMiniGameEvent(engine::Game& game, const std::string& activity, const std::string& what, int value);
// The leaving events: "exit_level_progress" with the counter, then the time spent.
void sendMiniGameExit(engine::Game& game, const std::string& activity, int progress);

// The setting switches the games read.
bool soundOn(engine::Game& game);
bool vibrationOn(engine::Game& game);

}  // namespace games
