// Whether a pack's file holds what its name says, so a server (or a login page answering every
// address with 200 and HTML) cannot install a language that stays silent:
//   .ogg       an Ogg Vorbis stream (content/ogg_check.h)
//   .png       a PNG whose chunks are whole from the header to its end (each checksum, IHDR first,
//              image data, IEND)
//   words.tsv  a table of pack words without a faulty line, every file it names plain
// Any other name counts by its bytes being there; every file is bounded by the pack format already.
#pragma once
#include <string>
#include <string_view>

#include "engine/game.h"

namespace languages {

// Empty when the bytes fit the name; otherwise why not, in a few words.
std::string packFileFault(const std::string& name, std::string_view bytes);

// Whether the stored file code/name is a regular file within the pack format's size that fits its
// name. A file that fits is read once a run; forget it when its file is fetched again.
bool storedPackFileFits(engine::Game& game, const std::string& code, const std::string& name);
void forgetPackFileCheck(engine::Game& game, const std::string& code, const std::string& name);

}  // namespace languages
