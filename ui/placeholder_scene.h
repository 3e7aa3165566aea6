// The frame of a game scene whose game is still to come: its background, its title and the button
// back to the main menu, in front of the scene's touch pool.
#pragma once
#include <string>

#include "engine/game.h"
#include "ui/scene_title.h"

namespace ui {

template <class Background>
void createPlaceholderScene(engine::Game& game, TitleTexts title);

void createPlaceholderFrame(engine::Game& game, TitleTexts title);

template <class Background>
void createPlaceholderScene(engine::Game& game, TitleTexts title) {
  createPlaceholderFrame(game, std::move(title));
  game.create<Background>(0, 0, Background::kDepth);
}

}  // namespace ui
