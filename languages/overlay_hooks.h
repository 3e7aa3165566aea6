// The language list's answers to menu::OverlayHooks: whether it is up and whether a language was
// ever chosen.
#pragma once
#include "engine/game.h"

namespace languages {

void registerLanguageOverlayHooks(engine::Game& game);

}  // namespace languages
