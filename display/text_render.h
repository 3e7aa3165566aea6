// Text to picture: a text rendered once (with the Andika font) into a sprite of its own, for
// entities that show a text made when they are created. The picture is named after the session's
// cur_render, which callers set first; the caller owns it and deletes it when done.
#pragma once
#include <string>

#include "engine/game.h"

namespace display {

// Style codes in use: 4 regular, 5 bold, 6 regular, 22 italic; any other code is regular.
platform::TextStyle textStyleOf(int style);

// A new picture of the text at the size (scene units), wrapped at maxWidth when it is above 0,
// its origin at its centre, white glyphs for tinting. When the text cannot be rendered: the gear
// picture spr_gear (never deleted by deleteTextSprite), or null if even that is missing.
const engine::Sprite* TextRender_toSprite(engine::Game& game, const std::string& text, int size, int style = 0,
                                          int maxWidth = 0);
// Deletes a picture made by TextRender_toSprite; anything else is left alone.
void deleteTextSprite(engine::Game& game, const engine::Sprite* picture);

// The display's own art (the gear picture), added to the game's art catalogue.
void registerDisplayArt(engine::Game& game);

}  // namespace display
