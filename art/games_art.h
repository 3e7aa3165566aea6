// Generated art of the mini-games: their help tips, the review room's step buttons, the guess game's
// cupboard door. Its check and cross marks are stage three's (art/learn_art.h). Registered with the
// art catalogue by addGamesArt.
#pragma once
#include "engine/game.h"

namespace art {

void addGamesArt(engine::Game& game);

// A game scene's help tip is "spr_games_help_tip_" + its scene name, frames en, es, ru, pt.
inline constexpr const char* kReviewHelpTip = "spr_games_help_tip_reviewRoom";
inline constexpr const char* kPlayHelpTip = "spr_games_help_tip_playGame";
inline constexpr const char* kGuessHelpTip = "spr_games_help_tip_guessGame";
inline constexpr const char* kPickHelpTip = "spr_games_help_tip_room_trace_pick_letter";
inline constexpr const char* kReviewNextButton = "spr_review_room_next_button";
inline constexpr const char* kReviewPrevButton = "spr_review_room_prev_button";
inline constexpr const char* kGuessDoor = "spr_guess_game_door";  // six frames, 0 closed to 5 open

// The door's opening, in scene units: it covers three picture cards side by side.
inline constexpr int kGuessDoorW = 680, kGuessDoorH = 290;
inline constexpr int kGuessDoorFrames = 6;

}  // namespace art
