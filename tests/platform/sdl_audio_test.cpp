// The desktop's sound: files decoded whole into the device's format, and the voices of its mixer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sound_decoder.h"

namespace {

using platform::sdl::decodeSound;
using platform::sdl::SdlAudio;

// Lowest byte first, as WAV stores its numbers: 44100 in four bytes is 44 ac 00 00.
void put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A PCM WAV file of `frames` frames, every sample at mid-scale.
std::string wave(int rate, int channels, int bits, std::uint32_t frames) {
  // A block is one sample for every channel: 4 bytes for 16-bit stereo, so 100 frames take 400
  // bytes of data.
  const std::uint32_t block = std::uint32_t(channels * bits / 8), data = frames * block;
  std::string w = "RIFF";
  // The size counts what follows this field: the 44 header bytes less the first 8, plus the data.
  put(w, 36 + data, 4);
  w += "WAVEfmt ";
  put(w, 16, 4);
  put(w, 1, 2);
  put(w, std::uint32_t(channels), 2);
  put(w, std::uint32_t(rate), 4);
  put(w, std::uint32_t(rate) * block, 4);
  put(w, block, 2);
  put(w, std::uint32_t(bits), 2);
  w += "data";
  put(w, data, 4);
  // 8-bit WAV samples are unsigned with silence at 0x80, so 0xc0 lies 64 above it. In 16 bits, two
  // bytes of 0x20 make the signed sample 0x2020, or 8224.
  w.append(data, bits == 8 ? '\xc0' : '\x20');
  return w;
}

// The format decoded sounds must have: 44100 frames of 4 bytes, so 176400 bytes a second.
SDL_AudioSpec deviceSpec() {
  SDL_AudioSpec s{};
  s.freq = 44100;
  s.format = AUDIO_S16SYS;
  s.channels = 2;
  return s;
}

// The stream reads `bytes` in place, so the string must outlive it. Closing is done here, so
// decodeSound has to leave the stream open, on failure too.
bool decode(const std::string& bytes, std::vector<std::uint8_t>& pcm) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const bool ok = decodeSound(in, deviceSpec(), pcm);  // an empty file opens as no stream at all
  if (in) SDL_RWclose(in);
  return ok;
}

struct WaveCase {
  const char* name;
  int rate, channels, bits;
  double seconds;
};
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

class DecodedWave : public testing::TestWithParam<WaveCase> {};

TEST_P(DecodedWave, KeepsItsLengthInTheDevicesFormat) {
  const WaveCase& c = GetParam();
  std::vector<std::uint8_t> pcm;
  ASSERT_TRUE(decode(wave(c.rate, c.channels, c.bits, std::uint32_t(c.rate * c.seconds)), pcm));
  EXPECT_EQ(pcm.size() % 4, 0u) << "whole stereo frames of 16-bit samples";
  // Resampling may gain or lose a few frames; 0.002 seconds allows about 88 of them.
  EXPECT_NEAR(double(pcm.size()) / (44100 * 4), c.seconds, 0.002);
  // Not silence: the samples survived the conversion.
  const auto* s = reinterpret_cast<const Sint16*>(pcm.data());
  // The index counts 2-byte samples, so a quarter of the byte count is the middle of the sound,
  // away from any resampling effects at its ends.
  EXPECT_GT(s[pcm.size() / 4], 1000);
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodedWave,
                         testing::Values(WaveCase{"mono_22050_16bit", 22050, 1, 16, 0.5},
                                         WaveCase{"stereo_44100_16bit", 44100, 2, 16, 0.25},
                                         WaveCase{"mono_8000_8bit", 8000, 1, 8, 1.0},
                                         WaveCase{"stereo_48000_16bit", 48000, 2, 16, 0.3}),
                         [](const testing::TestParamInfo<WaveCase>& i) { return std::string(i.param.name); });

struct Refused {
  const char* name;
  std::string bytes;
};
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class RefusedSound : public testing::TestWithParam<Refused> {};

TEST_P(RefusedSound, DecodesToNothing) {
  // Filled beforehand, so a refusal must also empty the caller's buffer, not merely leave it
  // alone.
  std::vector<std::uint8_t> pcm = {1, 2, 3};
  EXPECT_FALSE(decode(GetParam().bytes, pcm));
  EXPECT_TRUE(pcm.empty());
}

// The Ogg text is given its length of 6 because it contains a zero byte, where a plain C string
// would end. The cut WAV stops at byte 30 of its 44-byte header. The 601-second one is well
// formed, so its length alone is the reason to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RefusedSound,
    testing::Values(Refused{"empty", ""}, Refused{"three_bytes", "Ogg"}, Refused{"text", "hello, this is no sound"},
                    Refused{"ogg_header_cut_short", std::string("OggS\0\x02", 6) + std::string(40, '\0')},
                    Refused{"wave_header_cut_short", wave(22050, 1, 16, 100).substr(0, 30)},
                    // Longer than any sound the game plays: ten minutes and a second.
                    Refused{"over_ten_minutes", wave(8000, 1, 8, 8000 * 601)}),
    [](const testing::TestParamInfo<Refused>& i) { return std::string(i.param.name); });

// The mixer on SDL's silent driver: voices are tracked exactly as on a sound card.
class Mixer : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so sounds and voices never carry over from one
  // to the next.
  SdlAudio audio{true};
  platform::SoundId sound(double seconds) {
    const std::string w = wave(22050, 1, 16, std::uint32_t(22050 * seconds));
    return audio.loadBytes(w, "test");
  }
};

TEST_F(Mixer, LoadsTimesAndRefuses) {
  ASSERT_TRUE(audio.ok());
  const platform::SoundId half = sound(0.5);
  ASSERT_GE(half, 0);
  EXPECT_NEAR(audio.lengthSeconds(half), 0.5, 0.002);
  EXPECT_EQ(audio.loadBytes("not a sound", "junk"), -1);
  EXPECT_EQ(audio.load("/nonexistent/sound.ogg"), -1);
  // An unloaded id stays harmless to ask about: its length is 0 and playing it gives -1, like a
  // failed load.
  audio.unload(half);
  EXPECT_EQ(audio.lengthSeconds(half), 0);
  EXPECT_EQ(audio.play(half, 1, 0, false), -1);
}

TEST_F(Mixer, VoicesStopPauseAndGoWithTheirSound) {
  // Thirty seconds is far longer than the test takes, so a voice found silent was stopped by a
  // call and did not run out.
  const platform::SoundId a = sound(30), b = sound(30);
  const platform::VoiceId va = audio.play(a, 1, 0, true), vb = audio.play(b, 0.5, 0, false);
  ASSERT_GE(va, 0);
  ASSERT_GE(vb, 0);
  EXPECT_TRUE(audio.isPlaying(va));
  audio.pauseAll();
  EXPECT_TRUE(audio.isPlaying(va)) << "a paused voice still plays";
  audio.resumeAll();
  audio.stop(vb);
  EXPECT_FALSE(audio.isPlaying(vb));
  // The stopped voice's channel is used again; its old id names nothing.
  const platform::VoiceId again = audio.play(b, 1, 0, false);
  EXPECT_TRUE(audio.isPlaying(again));
  audio.stop(vb);
  EXPECT_TRUE(audio.isPlaying(again)) << "a stale id stops nothing";
  audio.unload(a);
  EXPECT_FALSE(audio.isPlaying(va)) << "unloading a sound stops its voices";
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(again));
}

TEST_F(Mixer, AFullMixerMakesRoomOnlyForAHigherPriority) {
  const platform::SoundId s = sound(30);
  std::vector<platform::VoiceId> voices;
  // Looping voices fill all 32 places and none ends by itself. Voice 7 alone has priority 1, the
  // others 2, so there is just one lowest to pick.
  for (int i = 0; i < 32; ++i) voices.push_back(audio.play(s, 1, i == 7 ? 1 : 2, true));
  for (platform::VoiceId v : voices) ASSERT_GE(v, 0);
  // Equal to the lowest priority is not enough to push a voice out; it takes a higher one.
  EXPECT_EQ(audio.play(s, 1, 1, false), -1) << "no voice below priority 1";
  const platform::VoiceId urgent = audio.play(s, 1, 5, false);
  ASSERT_GE(urgent, 0);
  EXPECT_FALSE(audio.isPlaying(voices[7])) << "the lowest priority made room";
  // The others, at priority 2, are also below 5, yet one new voice may cost only one old one.
  for (int i = 0; i < 32; ++i) {
    if (i != 7) {
      EXPECT_TRUE(audio.isPlaying(voices[std::size_t(i)])) << i;
    }
  }
}

}  // namespace
