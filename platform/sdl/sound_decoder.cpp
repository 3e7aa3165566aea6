/*
 * Reads the first four bytes of a stream to pick the Vorbis or the WAV path, each of which leaves
 * the whole sound converted in pcm. The Vorbis path feeds decoded 16-bit chunks to an SDL audio
 * stream that converts them, while the WAV path loads everything and converts it in place. Both
 * hold the length against kMaxSoundSeconds, counted in bytes. The helpers may fail with pcm half
 * filled, because the entry point empties it after a failure.
 */
#include "platform/sdl/sound_decoder.h"

#include <vorbis/vorbisfile.h>

#include <memory>

namespace platform::sdl {

namespace {

// 16-bit stereo at 44100 Hz gives 44100 * 2 * 2 = 176400, so 600 seconds come to 105,840,000
// bytes.
std::size_t bytesPerSecond(const SDL_AudioSpec& s) {
  return std::size_t(s.freq) * s.channels * (SDL_AUDIO_BITSIZE(s.format) / 8);
}

size_t readRw(void* ptr, size_t size, size_t count, void* rw) {
  return SDL_RWread(static_cast<SDL_RWops*>(rw), ptr, size, count);
}
// vorbisfile expects 0 or -1 as from fseek, while SDL_RWseek returns the new position.
int seekRw(void* rw, ogg_int64_t offset, int whence) {
  return SDL_RWseek(static_cast<SDL_RWops*>(rw), offset, whence) < 0 ? -1 : 0;
}
long tellRw(void* rw) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(rw))); }

// Resampled and remixed by SDL's own converter, as the mixer the game used before did.
bool convertStream(SDL_AudioStream* stream, std::size_t limit, std::vector<std::uint8_t>& pcm) {
  // The resampler holds back a tail until it is flushed; without this the end of the sound would
  // be missing from the available count.
  if (SDL_AudioStreamFlush(stream) != 0) return false;
  const int ready = SDL_AudioStreamAvailable(stream);
  if (ready < 0 || std::size_t(ready) > limit) return false;
  pcm.resize(std::size_t(ready));
  return SDL_AudioStreamGet(stream, pcm.data(), ready) == ready;
}

bool decodeVorbis(SDL_RWops* in, const SDL_AudioSpec& out, std::vector<std::uint8_t>& pcm) {
  OggVorbis_File file;
  // With no close callback, ov_clear frees the decoder's state and leaves the stream open for the
  // caller.
  const ov_callbacks io = {readRw, seekRw, nullptr, tellRw};
  if (ov_open_callbacks(in, &file, nullptr, 0, io) != 0) return false;
  std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owned(&file, ov_clear);
  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels < 1 || info->channels > 8 || info->rate < 1000 || info->rate > 192000) return false;
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, Uint8(info->channels), int(info->rate), out.format, out.channels, out.freq),
      SDL_FreeAudioStream);
  if (!stream) return false;
  // Counts the decoder's output, two bytes a sample as ov_read is told below, so an overlong file
  // stops during decoding instead of after it.
  const std::size_t inLimit = std::size_t(info->rate) * info->channels * 2 * kMaxSoundSeconds;
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN;
  std::size_t read = 0;
  char buffer[8192];
  for (int section = 0;;) {
    const long n = ov_read(&file, buffer, sizeof buffer, bigEndian, 2, 1, &section);
    if (n == 0) break;
    if (n < 0) {
      if (n == OV_HOLE) continue;  // a gap in the stream: the decoder carries on after it
      return false;
    }
    if ((read += std::size_t(n)) > inLimit) return false;
    if (SDL_AudioStreamPut(stream.get(), buffer, int(n)) != 0) return false;
  }
  return convertStream(stream.get(), bytesPerSecond(out) * kMaxSoundSeconds, pcm);
}

bool decodeWave(SDL_RWops* in, const SDL_AudioSpec& out, std::vector<std::uint8_t>& pcm) {
  SDL_AudioSpec wav;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(in, 0, &wav, &data, &length)) return false;
  std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
  if (std::size_t(length) > bytesPerSecond(wav) * kMaxSoundSeconds) return false;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, out.format, out.channels, out.freq) < 0)
    return false;
  pcm.assign(data, data + length);
  if (!cvt.needed) return true;
  cvt.len = int(length);
  // SDL converts in place and a middle step can be larger than the result, so the buffer grows by
  // len_mult first and is cut to len_cvt afterwards.
  pcm.resize(std::size_t(length) * std::size_t(cvt.len_mult));
  cvt.buf = pcm.data();
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  pcm.resize(std::size_t(cvt.len_cvt));
  return true;
}

}  // namespace

bool decodeSound(SDL_RWops* in, const SDL_AudioSpec& out, std::vector<std::uint8_t>& pcm) {
  pcm.clear();
  if (!in) return false;
  char magic[4] = {};
  const Sint64 start = SDL_RWtell(in);
  // Goes back to where the stream stood on entry, which need not be 0, since both decoders must
  // see the header again.
  if (SDL_RWread(in, magic, 1, 4) != 4 || SDL_RWseek(in, start, RW_SEEK_SET) < 0) return false;
  bool ok = false;
  if (SDL_memcmp(magic, "OggS", 4) == 0) ok = decodeVorbis(in, out, pcm);
  else if (SDL_memcmp(magic, "RIFF", 4) == 0) ok = decodeWave(in, out, pcm);
  if (!ok) pcm.clear();
  pcm.shrink_to_fit();
  return ok;
}

}  // namespace platform::sdl
