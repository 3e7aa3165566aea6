// The lists the content server gave last, kept for offline use: "langs.list" (language codes) and
// "files.list" (voice-file names), each one line of JSON text. Without them the four built-in
// languages and the single file "gopa.ini" stand in.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"

namespace languages {

using Names = std::vector<std::string>;

inline constexpr const char* kLangsListFile = "langs.list";
inline constexpr const char* kFilesListFile = "files.list";

Names savedLangs(engine::Game& game);
Names savedFiles(engine::Game& game);
void saveLangs(engine::Game& game, const Names& langs);
void saveFiles(engine::Game& game, const Names& files);

// The one-line text of a list, and back; unreadable text gives nothing.
std::string listText(const Names& names);
std::optional<Names> parseListText(const std::string& text);

}  // namespace languages
