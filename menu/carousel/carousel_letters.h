// Which letters the carousel shows and which of them are open: the alphabet of the current language
// (a downloaded language, which has voices only, shows the English one), open when the letter lock
// is off or the letter's status is above Locked.
#pragma once
#include <string>

#include "engine/game.h"

namespace menu {

// The alphabet code behind the current language.
std::string carouselAlphabet(engine::Game& game);
// The colour and the grey letter pictures of the current alphabet.
std::string colourLetterSet(engine::Game& game);
std::string greyLetterSet(engine::Game& game);
// The same, small, for the carousel's strip.
std::string colourStripSet(engine::Game& game);
std::string greyStripSet(engine::Game& game);
// The same sets by alphabet code.
std::string colourLetterSet(const std::string& alphabet);
std::string greyLetterSet(const std::string& alphabet);
std::string colourStripSet(const std::string& alphabet);
std::string greyStripSet(const std::string& alphabet);
// Letter k (0-based) may be opened.
bool letterOpen(engine::Game& game, int k);

}  // namespace menu
