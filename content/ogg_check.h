// Whether bytes are a voice the game can play: an Ogg Vorbis stream whose first page is whole
// (checksum included) and opens the stream with the Vorbis identification header. A pack's voice
// and a backup's recording are both held to it.
#pragma once
#include <string>
#include <string_view>

namespace content {

// Empty when the bytes open an Ogg Vorbis stream; otherwise why not, in a few words.
std::string oggVorbisFault(std::string_view bytes);

}  // namespace content
