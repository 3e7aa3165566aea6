// What the menu shows the moment a first run opens it, so that the start can read it ahead.
#pragma once
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace menu {

using StartPicture = engine::Picture;

// In a language (its code): the backdrop, the letter strips, the first letter's card and the next
// two, the mode buttons in the language.
std::vector<StartPicture> startPictures(const std::string& language);

}  // namespace menu
