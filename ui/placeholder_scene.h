// The frame of a game scene whose game is still to come: its background, its title and the button
// back to the main menu, in front of the scene's touch pool.
#pragma once
#include <array>
#include <string>

#include "engine/game.h"

namespace ui {

template <class Background>
void createPlaceholderScene(engine::Game& game, std::array<std::string, 4> title);

void createPlaceholderFrame(engine::Game& game, std::array<std::string, 4> title);

template <class Background>
void createPlaceholderScene(engine::Game& game, std::array<std::string, 4> title) {
  createPlaceholderFrame(game, std::move(title));
  game.create<Background>(0, 0, Background::kDepth);
}

}  // namespace ui
