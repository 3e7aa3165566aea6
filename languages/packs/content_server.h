// The content server as the language list sees it: whether it can be asked at all, and its base
// address for the list, the language report and the voice files.
#pragma once
#include <string>

#include "engine/game.h"

namespace languages {

// Connected when a content server is configured and the platform reports a network.
bool networkConnected(engine::Game& game);
// The content base address: the server's address followed by "/loc/primer_loc/" ("" without a server).
std::string contentBase(engine::Game& game);

}  // namespace languages
