// The voices the game ships: the prompt tables under assets/voice, and every sound and picture the
// content tables name, as the bake leaves them in the content folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "art/catalogue.h"
#include "audio/prompts.h"
#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "content/content_tables.h"
#include "content/pictures.h"
#include "core/app_config.h"
#include "platform/sdl/sound_decoder.h"
#include "tests/support/test_game.h"

namespace {

// Each code is both the stem of a voice table and the prefix of its prompt names: "en" reads
// en.tsv and expects names such as en_great.
const char* kLanguages[] = {"en", "es", "ru", "pt"};
// Only EffectsAreShort reads this list. The text and loudness checks take their names from the
// tables, so an effect added to the game is held to a length only once it is named here.
const char* kEffects[] = {"snd_button_click",
                          "snd_magic",
                          "snd_yra",
                          "snd_fail",
                          "snd_boop",
                          "snd_learn_and_trace_applause",
                          "snd_learn_and_trace_bubble_mass",
                          "snd_learn_and_trace_candy_arrive",
                          "snd_learn_and_trace_candy_fly",
                          "snd_learn_and_trace_duck",
                          "snd_learn_and_trace_shuffle",
                          "snd_lock_rattle",
                          "snd_victory_en",
                          "snd_victory_es",
                          "snd_victory_ru",
                          "snd_victory_pt"};

// Maps each name to its text. A malformed line goes into `problems` and is left out while reading
// goes on, so one run reports them all. A file that cannot be opened gives an empty map and no
// problem; the caller notices it by the names it lacks.
std::map<std::string, std::string> readVoiceTable(const std::string& code, std::vector<std::string>& problems) {
  std::ifstream in(std::filesystem::path(ABC_SOURCE_DIR) / "assets" / "voice" / (code + ".tsv"));
  std::map<std::string, std::string> out;
  std::string line;
  // The count goes up in the loop header, so a line skipped by `continue` is still counted and the
  // reported numbers match the file.
  for (int n = 1; std::getline(in, line); ++n) {
    const auto tab = line.find('\t');
    // Exactly one tab with text after it passes. "great", "great<TAB>" (where tab + 1 equals the
    // size) and "a<TAB>b<TAB>c" are all refused, and so is a blank line.
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos || tab + 1 >= line.size()) {
      problems.push_back(code + ".tsv line " + std::to_string(n) + ": not NAME<TAB>TEXT");
      continue;
    }
    // emplace leaves the first text in place when the name is already there, and its false result
    // is what reveals the repeat.
    if (!out.emplace(line.substr(0, tab), line.substr(tab + 1)).second)
      problems.push_back(code + ".tsv line " + std::to_string(n) + ": " + line.substr(0, tab) + " twice");
  }
  return out;
}

TEST(VoiceTables, EveryPromptOnceInEveryLanguageAndNothingElse) {
  for (const char* code : kLanguages) {
    std::vector<std::string> problems;
    const auto table = readVoiceTable(code, problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    std::set<std::string> expected;
    for (const auto& id : audio::promptIds()) expected.insert(std::string(code) + "_" + id);
    for (const auto& name : testing_support::builtInRecords().find(code)->promptSounds()) expected.insert(name);
    // letter_1 is no prompt id, so neither loop above adds the clip that stands in for it, and the
    // Spanish table needs this one extra row.
    if (std::string(code) == "es") expected.insert(audio::getLocalSound("letter_1"));  // the borrowed length
    std::set<std::string> names;
    for (const auto& [name, text] : table) names.insert(name);
    // Comparing whole sets fails on a missing name as well as on a stray one.
    EXPECT_EQ(names, expected) << code;
  }
}

// A game that reads only the content folder: no painter, so every picture must be a baked file.
class Baked : public ::testing::Test {
 protected:
  Baked() : game(options()) {
    game->service<core::AppConfig>().contentDir = ABC_CONTENT_DIR;
    game->service<art::Catalogue>().install(ABC_CONTENT_DIR);
  }
  // Static because the constructor's initializer list calls it before `game` exists.
  static testing_support::TestGameOptions options() {
    testing_support::TestGameOptions o;
    o.decodeSounds = true;
    return o;
  }
  // Length in seconds, 0 when the sound is missing or does not decode.
  double seconds(const std::string& name) {
    // A negative length means there is no usable sound. The division is done in double to keep
    // fractions: 90 frames at 60 a second give 1.5.
    const int frames = game->sounds().lengthFrames(name);
    return frames < 0 ? 0 : frames / double(game->fps());
  }
  // A missing sound measures 0 and so fails the lower bound. The checks do not stop the test, so
  // one run names every voice that is too short or too long.
  void expectSpoken(const std::string& name, double longest) {
    const double s = seconds(name);
    EXPECT_GT(s, 0.2) << name;
    EXPECT_LT(s, longest) << name;
  }
  testing_support::TestGame game;
};

TEST_F(Baked, EveryPromptOfEveryLanguageIsSpoken) {
  for (const char* code : kLanguages)
    for (const auto& id : audio::promptIds()) expectSpoken(std::string(code) + "_" + id, 6);
  for (const core::LanguageRecord& r : core::languageRecords(game.game()).all())
    for (const auto& name : r.promptSounds()) expectSpoken(name, 6);
  // The borrowed Spanish clip is neither a prompt id nor a record's own prompt, so the loops above
  // do not reach it.
  expectSpoken(audio::getLocalSound("letter_1"), 3);
}

TEST_F(Baked, EveryLetterNameAndWordIsSpoken) {
  for (const char* code : kLanguages) {
    int words = 0;
    // Letters and picture slots are numbered from 1, so both loops include their upper end.
    for (int i = 1, n = content::getAlphabetSize(game.game(), code); i <= n; ++i) {
      expectSpoken(content::getLetterSound(game.game(), code, i), 4);
      for (int slot = 1, k = content::getLetterPicturesNumber(game.game(), code, i); slot <= k; ++slot, ++words)
        expectSpoken(content::getPictureSound(game.game(), code, i, slot), 4);
    }
    // With an empty alphabet the loops above would check nothing and pass; the word count makes
    // that a failure.
    EXPECT_GT(words, 60) << code;
  }
}

TEST_F(Baked, EveryPictureAndLetterSpriteIsAFile) {
  for (const char* code : kLanguages)
    for (int i = 1, n = content::getAlphabetSize(game.game(), code); i <= n; ++i) {
      for (int slot = 1, k = content::getLetterPicturesNumber(game.game(), code, i); slot <= k; ++slot) {
        const std::string name = content::getPictureSprite(game.game(), code, i, slot);
        const engine::Sprite* s = game->sprites().find(name);
        // An assertion that ends the test, because the next line reads through the pointer.
        ASSERT_NE(s, nullptr) << code << " " << i << "/" << slot << ": " << name;
        EXPECT_EQ(s->width(), 256) << name;
      }
      for (bool upper : {true, false})
        for (int kind = 1; kind <= 3; ++kind)
          EXPECT_NE(game->sprites().find(content::getLetter(game.game(), code, i, upper, kind)), nullptr);
    }
  for (const char* code : kLanguages)
    for (const char* set :
         {"spr_new_letters_", "spr_new_letters_gray_", "spr_strip_letters_", "spr_strip_letters_gray_", "spr_letters_",
          "spr_trace_selector_", "spr_trace_lock_"}) {
      // Each set holds one frame per letter, so an alphabet that grows without its sheets being
      // baked again fails on the frame count.
      const engine::Sprite* s = game->sprites().find(set + std::string(code));
      ASSERT_NE(s, nullptr) << set << code;
      EXPECT_EQ(s->frameCount(), content::getAlphabetSize(game.game(), code)) << set << code;
    }
}

TEST_F(Baked, EffectsAreShort) {
  for (const char* name : kEffects) {
    const double s = seconds(name);
    // The floor is lower than the 0.2 seconds asked of a voice, as a click may be shorter than any
    // word; a missing effect measures 0 and still fails.
    EXPECT_GT(s, 0.03) << name;
    EXPECT_LT(s, 2.5) << name;
  }
}

// What a baked voice sounds like, measured as the bake levels it (tools/loudness.sh): its loudness is
// the mean power of its 20 ms windows that are spoken, above -60 dB and no more than 10 dB below their
// mean; both in dB below full scale.
struct Level {
  // The defaults are what an unreadable file reports: far below the -30 dB peak and the -18 dB
  // loudness the tests ask for, so it cannot pass as a quiet voice.
  double loudness = -99, peak = -99;
};

// Takes power, hence the factor 10: 0.01 gives -20 dB. Zero has no finite logarithm and gets -99
// instead.
double decibels(double power) { return power > 0 ? 10 * std::log10(power) : -99; }

// Needs the mixer open, which both fixtures see to by holding a game made with decodeSounds.
// Frames are mixed to one value, gathered into windows of mean power, and the windows gated twice
// before they are averaged.
Level measure(const std::string& path) {
  // Decoded as the game decodes it for its output device.
  SDL_AudioSpec device{};
  device.freq = 44100;
  device.format = AUDIO_S16SYS;
  device.channels = 2;
  const int rate = device.freq, channels = device.channels;
  std::vector<std::uint8_t> pcm;
  SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
  if (!in) return {};
  const bool decoded = platform::sdl::decodeSound(in, device, pcm);
  // Closed before the result is looked at, so a failed decode does not leave the file open.
  SDL_RWclose(in);
  if (!decoded) return {};
  const auto* samples = reinterpret_cast<const Sint16*>(pcm.data());
  // A frame is 4 bytes, two channels of two bytes each, and a window is 44100 / 50 = 882 frames.
  const std::size_t frames = pcm.size() / (sizeof(Sint16) * channels), window = rate / 50;
  std::vector<double> powers;
  double sum = 0, peak = 0;
  for (std::size_t f = 0, n = 0; f < frames; ++f) {
    double v = 0;
    for (int c = 0; c < channels; ++c) v += samples[f * channels + c];
    // Divides by the channel count and full scale at once, so a voice that is the same in both
    // channels keeps its level: -32768 in each gives exactly -1.
    v /= channels * 32768.0;
    peak = std::max(peak, std::abs(v));
    sum += v * v;
    // The last window may be short; dividing by its own n keeps its power a mean. The commas put
    // both resets under the `if`.
    if (++n == window || f + 1 == frames) powers.push_back(sum / n), sum = 0, n = 0;
  }
  auto meanAbove = [&](double gate) {
    double total = 0;
    int count = 0;
    for (double p : powers)
      if (p > gate) total += p, ++count;
    return count ? total / count : 0.0;
  };
  // The first pass finds the mean of everything above -60 dB, the second drops what lies 10 dB
  // below it. Powers 0.1, 0.1 and 0.001 average 0.067, so the gate becomes 0.0067, the last window
  // falls out and the result is 0.1, or -10 dB.
  const double spoken = meanAbove(1e-6);
  return {decibels(meanAbove(std::max(1e-6, spoken / 10))), 20 * std::log10(std::max(peak, 1e-5))};
}

// The text a baked voice was made from, as the bake names it in the file ("recorded" for a recording).
std::string saidIn(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(4096, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Cut to what was really read: a file under 4096 bytes ends the read early, and a missing one
  // leaves nothing to search.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  const auto at = bytes.find("said=");
  if (at == std::string::npos || at < 4) return "";
  // A Vorbis comment is its length (four bytes, little-endian) and then "name=value".
  std::uint32_t length = 0;
  // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would otherwise
  // spread ones over the higher bytes.
  for (int i = 0; i < 4; ++i) length |= std::uint32_t(static_cast<unsigned char>(bytes[at - 4 + i])) << (8 * i);
  // The length counts "said=" too, so "said=hello" has 10 and the text is the last 5. A comment
  // running past the bytes read gives an empty answer, not a cut text.
  if (length < 5 || at + length > bytes.size()) return "";
  return bytes.substr(at + 5, length - 5);
}

std::string soundFile(const std::string& name) { return std::string(ABC_CONTENT_DIR) + "/sounds/" + name + ".ogg"; }

// Every voice the game speaks, with the text its table gives it.
std::map<std::string, std::string> everyVoice(engine::Game& game) {
  std::map<std::string, std::string> voices;
  for (const char* code : kLanguages) {
    std::vector<std::string> ignored;
    for (const auto& [name, text] : readVoiceTable(code, ignored)) voices[name] = text;
    const auto& table = game.service<content::ContentTables>().table(code);
    for (const auto& l : table.letters) voices[l.sound] = l.spoken;
    // `said` overrides the written word where the two differ; an empty one means the word is
    // spoken as written.
    for (const auto& w : table.words) voices[w.sound] = w.said.empty() ? w.word : w.said;
  }
  return voices;
}

TEST_F(Baked, EveryVoiceSaysTheTextOfItsTable) {
  const auto voices = everyVoice(game.game());
  // Keeps the loop from passing on tables that failed to load.
  EXPECT_GT(voices.size(), 500u);
  for (const auto& [name, text] : voices) {
    const std::string said = saidIn(soundFile(name));
    if (said != "recorded") {
      EXPECT_EQ(said, text) << name << " was baked from another text";
    }
  }
}

TEST_F(Baked, EveryVoiceIsHeardAndAsLoudAsTheOthers) {
  constexpr double kTarget = -18, kBand = 2;  // the bake's target loudness, and how far a voice may stray
  // Each starts at the opposite end of the scale, so the first voice measured inside that range
  // replaces both.
  double quietest = 0, loudest = -99;
  std::string quietestName, loudestName;
  for (const auto& [name, text] : everyVoice(game.game())) {
    const Level level = measure(soundFile(name));
    EXPECT_GT(level.peak, -30) << name << " is silent";
    EXPECT_LE(level.peak, 0) << name;
    EXPECT_NEAR(level.loudness, kTarget, kBand) << name;
    if (level.loudness < quietest) quietest = level.loudness, quietestName = name;
    if (level.loudness > loudest) loudest = level.loudness, loudestName = name;
  }
  // Voices that all keep within the band differ by 4 dB at most; this check adds the names of the
  // two extremes to the report.
  EXPECT_LT(loudest - quietest, 2 * kBand) << quietestName << " " << quietest << " dB, " << loudestName << " "
                                          << loudest << " dB";
}

// A WAV file of a 440 Hz tone of the given amplitude (1 is full scale) lasting `seconds`, between
// half a second of silence before and a second after, in integers of 16 or 32 bits.
void writeTone(const std::string& path, double amplitude, double seconds, int bits = 16) {
  constexpr int kRate = 44100;
  const int start = kRate / 2, count = static_cast<int>(kRate * seconds), total = start + count + kRate;
  std::ofstream out(path, std::ios::binary);
  // Copies values as they lie in memory, which is the byte order of WAV only on a little-endian
  // machine.
  auto put = [&](const void* p, std::size_t n) { out.write(static_cast<const char*>(p), static_cast<std::streamsize>(n)); };
  auto u32 = [&](std::uint32_t v) { put(&v, 4); };
  auto u16 = [&](std::uint16_t v) { put(&v, 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(total) * bits / 8;
  // The RIFF size leaves out its own first 8 bytes, so it is the other 36 of the 44-byte header
  // plus the samples. The format is PCM with one channel; at 16 bits that makes 88200 bytes a
  // second and 2 a frame.
  put("RIFF", 4), u32(36 + bytes), put("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(kRate),
      u32(kRate * bits / 8), u16(static_cast<std::uint16_t>(bits / 8)), u16(static_cast<std::uint16_t>(bits)),
      put("data", 4), u32(bytes);
  for (int i = 0; i < total; ++i) {
    const double v = i >= start && i < start + count ? amplitude * std::sin(2 * M_PI * 440 * i / kRate) : 0;
    if (bits == 32) {
      const auto n = static_cast<std::int32_t>(std::lround(v * 2147483647.0));
      put(&n, 4);
    } else {
      const auto n = static_cast<Sint16>(std::lround(v * 32767));
      put(&n, 2);
    }
  }
}

class VoiceLevel : public ::testing::Test {
 protected:
  VoiceLevel() : game(options()), dir(testing_support::freshDirectory("voice_level")) {}
  static testing_support::TestGameOptions options() {
    testing_support::TestGameOptions o;
    o.decodeSounds = true;  // opens the mixer that decodes the files
    return o;
  }
  // The tests never name it, but it must live as long as they run: it holds open the mixer
  // measure() decodes with.
  testing_support::TestGame game;
  std::filesystem::path dir;
};

TEST_F(VoiceLevel, MeasuresTheSpokenPartsOnly) {
  // Half scale is -6 dB of peak and -9 dB of power; the silence around it does not pull it down.
  const std::string path = (dir / "tone.wav").string();
  // At 44100 Hz the tone starts after 25 whole windows and fills 20, so no window mixes tone with
  // silence. A sine of amplitude 0.5 has power 0.125, which is -9.03 dB.
  writeTone(path, 0.5, 0.4);
  const Level level = measure(path);
  EXPECT_NEAR(level.loudness, -9, 0.3);
  EXPECT_NEAR(level.peak, -6, 0.1);
}

TEST_F(VoiceLevel, ARecordingIsBakedAtTheLoudnessOfTheVoices) {
  // Quiet or loud, in 16 or 32 bits, as a recorder leaves it.
  struct Case {
    const char* name;
    double amplitude;
    int bits;
  };
  // Before the bake the tones have about -33.5 and -3.9 dB of power, so one must be raised some 15
  // dB and the other lowered some 14.
  for (const Case& c : {Case{"quiet 16-bit", 0.03, 16}, Case{"loud 32-bit", 0.9, 32}}) {
    SCOPED_TRACE(c.name);
    const auto recording = dir / "recording.wav", recipe = dir / "recipe.txt", out = dir / "out.ogg";
    writeTone(recording.string(), c.amplitude, 0.6, c.bits);
    // The temporary stream is closed at the end of this statement, so the recipe is on disk before
    // the script reads it.
    std::ofstream(recipe) << "en-us+f3 135 62\nhello\n";
    // Without this the second case could pass on the file the first one left.
    std::filesystem::remove(out);
    const std::string command = "bash '" + std::string(ABC_SOURCE_DIR) + "/tools/speak.sh' '" + recipe.string() +
                                "' '" + out.string() + "' '" + recording.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Level level = measure(out.string());
    EXPECT_NEAR(level.loudness, -18, 1);
    EXPECT_LE(level.peak, 0);
    // The recipe says "hello", but a voice made from a recording is marked as such, which is what
    // exempts it from the text comparison.
    EXPECT_EQ(saidIn(out.string()), "recorded");
  }
}

}  // namespace
