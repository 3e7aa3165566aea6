// create_buttons: lays out the language list from the list entity's languages, the device's own
// language first, in columns of seven right of the language button; the built-in languages are
// always among them, and the current language is marked.
#pragma once
#include <string>
#include <vector>

#include "engine/game.h"

namespace languages {

class obj_btn_get_list;

// The codes in the order they are offered: the device language D moves to the first slot and the
// first code takes D's place; without D in the list nothing moves.
std::vector<std::string> slotOrder(const std::vector<std::string>& langs, const std::string& device);
// Where the k-th listed entry stands, from the language button's position (lx, ly).
void entryPosition(int k, double lx, double ly, double& x, double& y);

void create_buttons(engine::Game& game, obj_btn_get_list& list, bool readyOnly);

}  // namespace languages
