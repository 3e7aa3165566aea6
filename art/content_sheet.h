// The contact sheet of one language: every letter in its three kinds and both cases, the letter
// sets of the menus, and every picture with its word, in one tall scene, so the whole content can
// be checked by eye (abecedary --headless --content-sheet CODE --screenshot sheet.png).
#pragma once
#include <string>

#include "engine/game.h"

namespace art {

inline constexpr int kSheetWidth = 1600;
inline constexpr int kSheetHeight = 2880;

// Makes the language current for the content look-ups and starts the sheet scene; a pack's code
// shows its words over the alphabet it uses (the pack's words taken into use first).
void startContentSheet(engine::Game& game, const std::string& code);

}  // namespace art
