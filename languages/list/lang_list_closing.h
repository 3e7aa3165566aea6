// Closing the language list: slowly, by a tap on its dim layer, or at once, by a choice or the back key.
#pragma once
#include "engine/game.h"

namespace languages {

// Every entry closes after the given number of frames (a tap on the dim layer).
void closeLanguageList(engine::Game& game, int frames);
// Removes the entries (and the dim layer) now; with forgetList the list entity goes too, so the
// next opening asks again. Unblocks the menu.
void removeLanguageList(engine::Game& game, bool forgetList, bool removeDimLayer = true);
// The menu's localised buttons show the current language from the next frame on.
void refreshMenuPictures(engine::Game& game);

}  // namespace languages
