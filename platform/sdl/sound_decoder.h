// Sound files decoded whole into the output device's sample format: Ogg Vorbis through
// libvorbisfile, WAV through SDL. Only what the game's content and recordings are made of, so no
// decoder library of formats it never plays is mapped at start.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform::sdl {

// Longest sound decoded: a sound file is outside input, and ten minutes is far past any prompt.
inline constexpr int kMaxSoundSeconds = 600;

// Decodes the whole of `in` (left open) into interleaved samples of `out`'s format, rate and
// channels; false, with `pcm` empty, when the file is not a sound the game plays or is too long.
bool decodeSound(SDL_RWops* in, const SDL_AudioSpec& out, std::vector<std::uint8_t>& pcm);

}  // namespace platform::sdl
