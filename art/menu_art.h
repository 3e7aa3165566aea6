// Generated pictures of the main menu, its windows, hint hands, help tips, the language list and the
// placeholder scenes' backgrounds. Every localised picture has one frame per language (en, es, ru, pt)
// unless its name says otherwise.
#pragma once
#include "engine/game.h"

namespace art {

// Adds the generators of these pictures to the game's catalogue.
void addMenuArt(engine::Game& game);

// Sizes the game's layout relies on, in scene units.
inline constexpr int kModeButtonW = 160, kModeButtonH = 124;
inline constexpr int kCardW = 300, kCardH = 340;
// A letter tile stands on the point this far below its card's middle, at the card's scale.
inline constexpr int kCarouselLetterDrop = 145;
// The band the carousel's letter strip lies on: a rounded shelf with its shadow below.
inline constexpr const char* kCarouselBand = "spr_carousel_band";
inline constexpr int kCarouselBandW = 1012, kCarouselBandH = 60;
// The strip's scales (0.15 at rest) are those of a letter tile this wide; tiles of another size are
// drawn to this width, so the strip fits the longest alphabet.
inline constexpr int kStripLetterReferenceW = 200;
inline constexpr int kExitWindowW = 560, kExitWindowH = 320;
inline constexpr int kExitPanelInset = 30;  // transparent margin round the exit window's panel
inline constexpr int kRatingWindowW = 580, kRatingWindowH = 360;
inline constexpr int kDimW = 10, kDimH = 6;  // stretched 170 by 150 times over the view
// The gold frame round the language in use: a language pill and this much more on every side.
inline constexpr const char* kCurrentLanguageFrameSprite = "spr_lang_current";
inline constexpr int kCurrentLanguageFrame = 5;

}  // namespace art
