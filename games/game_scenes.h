// The scenes of the three mini-games: reviewRoom, playGame and guessGame.
#pragma once
#include "engine/game.h"

namespace games {
void registerReviewRoomScene(engine::Game& game);
void registerPlayGameScene(engine::Game& game);
void registerGuessGameScene(engine::Game& game);
}  // namespace games
