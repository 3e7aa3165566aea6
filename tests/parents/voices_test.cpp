// The Voices page: a grown-up's recording from the microphone (here a WAV file spoken by espeak-ng)
// is trimmed, levelled, stored under its baked name and heard in stage one instead of the game's voice.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "audio/recorded_voices.h"
#include "core/session.h"
#include "parents/voices/voice_recorder.h"
#include "parents/voices/voices_page.h"
#include "platform/headless/headless_audio.h"
#include "platform/sdl/wav_microphone.h"
#include "tests/parents/corner_fixture.h"

namespace {

using corner_test::CornerGame;
using corner_test::cornerOptions;
using parents::voiceRecorder;
namespace fs = std::filesystem;

constexpr int kRecordX = 822, kFirstRowY = 192, kRowH = 84;
constexpr int kMostFrames = 60 * 8;  // five seconds of listening and the encoding after them

// Returns only what the command prints on standard output; the exit status is dropped. A command
// that cannot be started gives an empty string, just like one that prints nothing.
std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    // A line longer than 255 characters arrives in several pieces, and appending them joins it up
    // again.
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  return out;
}

// A word as a grown-up would say it into the microphone: espeak-ng, with quiet before and after.
fs::path spokenWav(const fs::path& dir, const std::string& voice, const std::string& text) {
  // Paths and text go into the shell between single quotes, so neither may hold a single quote
  // itself.
  const fs::path raw = dir / "raw.wav", out = dir / "spoken.wav";
  run("espeak-ng -v " + voice + " -w '" + raw.string() + "' '" + text + "'");
  // The padding adds 1.5 seconds of quiet, which the trimming check counts on, and the volume of
  // 0.3 moves the voice off its own level, so that levelling has work to do.
  run("sox '" + raw.string() + "' -r 44100 '" + out.string() + "' pad 0.5 1 vol 0.3");
  return out;
}

// Both helpers turn a tool's printed answer into a number. If the tool prints none, std::stod
// throws and the test fails instead of comparing with a made-up value.
double loudness(const fs::path& file) { return std::stod(run("bash " ABC_SOURCE_DIR "/tools/loudness.sh '" + file.string() + "'")); }
double seconds(const fs::path& file) { return std::stod(run("soxi -D '" + file.string() + "'")); }

// A game opened on the Voices page, with a WAV file as its microphone. Without a path the
// microphone option is an empty string, which is how the test without a microphone is set up.
struct VoicesGame : CornerGame {
  explicit VoicesGame(const std::string& language, const fs::path& microphone = {})
      : CornerGame([&] {
          // The base class takes its options in its constructor, so they are completed in a lambda
          // before the body can run.
          auto o = cornerOptions(language);
          o.microphoneFile = microphone.string();
          return o;
        }()) {
    game().gotoScene("pc_voices");
    step(2);
  }
  // This and recorder() dereference what first() finds without a check, so they are for use while
  // the page is up.
  parents::voicesPage& page() { return *first<parents::voicesPage>(); }
  voiceRecorder& recorder() { return *first<voiceRecorder>(); }
  // Taps a row's record button and waits until the recorder is done.
  voiceRecorder::Outcome recordRow(int row) {
    tap(kRecordX, kFirstRowY + row * kRowH);
    // The recorder is Idle before the tap as well, so the tap gets a few steps to take effect;
    // otherwise the wait below could end before the recording began.
    step(3);
    // The bound keeps a recorder that never returns to Idle from hanging the test: after 480 steps
    // the outcome is read as it stands.
    for (int i = 0; i < kMostFrames && recorder().state() != voiceRecorder::State::Idle; ++i) step();
    return recorder().outcome();
  }
  fs::path onDisk(const std::string& file) {
    // The file is about to be read from the disk by outside tools, past the storage, so its writes
    // have to be finished first.
    t().storage().finishWrites();
    return t().dir() / file;
  }
  std::vector<std::string> playedFiles() {
    std::vector<std::string> out;
    for (const auto& p : t().parts().audio->played()) out.push_back(p.path);
    return out;
  }
};

struct Alphabet {
  const char* code;
  const char* voice;
  // Counts from 1 within the alphabet: 1 goes with "apple" in English, 2 with "барабан" in
  // Russian.
  int letter;
  const char* said;  // what the grown-up says for the letter's first word
};
void PrintTo(const Alphabet& a, std::ostream* os) { *os << a.code; }

class RecordedWord : public ::testing::TestWithParam<Alphabet> {};

TEST_P(RecordedWord, IsTrimmedLevelledAndHeardInStageOneInsteadOfTheBakedWord) {
  const Alphabet a = GetParam();
  const fs::path dir = testing_support::freshDirectory("microphone");
  const fs::path wav = spokenWav(dir, a.voice, a.said);
  VoicesGame g(a.code, wav);
  g.page().choose(a.letter);
  // Row 0 is the letter itself and row 1 its first word, so there must be two rows before
  // rows()[1] may be read.
  ASSERT_GE(g.page().rows().size(), 2u);
  const std::string name = g.page().rows()[1].name;

  ASSERT_EQ(g.recordRow(1), voiceRecorder::Outcome::Saved);
  const std::string file = audio::recordedVoiceFile(a.code, name);
  ASSERT_TRUE(g.stored(file));
  const fs::path recorded = g.onDisk(file);
  EXPECT_NEAR(loudness(recorded), -18, 2) << "levelled like the baked voices";
  // Of the 1.5 seconds of added quiet at least 1.2 must go, which leaves up to 0.3 around the
  // word: a file of 2.2 seconds has to come out shorter than 1.0.
  EXPECT_LT(seconds(recorded), seconds(wav) - 1.2) << "the quiet before and after is cut off";
  // Guards the other side: trimming must not eat the word as well.
  EXPECT_GT(seconds(recorded), 0.2);

  // Stage one of that letter says the word in the recorded voice, read from the recorded file.
  g.session().currentLetter = a.letter;
  g.progress().letter(a.code, a.letter)->medal = progress::LetterProgress::emptyMedals();
  g.game().gotoScene("learnAndTraceFirstStage");
  g.step(60 * 12);
  const auto files = g.playedFiles();
  // Paths are compared whole, so the sound must come from the stored file itself and not merely
  // from one of the same name.
  EXPECT_NE(std::find(files.begin(), files.end(), recorded.string()), files.end());
  const std::string baked = std::string(ABC_CONTENT_DIR) + "/sounds/" + name + ".ogg";
  EXPECT_EQ(std::find(files.begin(), files.end(), baked), files.end()) << "the baked word is not played";
}

INSTANTIATE_TEST_SUITE_P(Alphabets, RecordedWord,
                         ::testing::Values(Alphabet{"en", "en", 1, "apple"}, Alphabet{"ru", "ru", 2, "барабан"}),
                         [](const auto& info) { return std::string(info.param.code); });

TEST(RecordedVoice, DeletingGivesTheBakedVoiceBack) {
  const fs::path dir = testing_support::freshDirectory("microphone");
  VoicesGame g("en", spokenWav(dir, "en", "ay"));
  const std::string name = g.page().rows()[0].name;
  ASSERT_EQ(g.recordRow(0), voiceRecorder::Outcome::Saved);
  // Same height as the record button of row 0, further to the right.
  g.tap(946, kFirstRowY);  // delete
  g.step(3);
  EXPECT_FALSE(audio::hasRecordedVoice(g.game(), name));
  g.t().parts().audio->stopAll();
  g.game().sounds().play(name);
  EXPECT_EQ(g.playedFiles().back(), std::string(ABC_CONTENT_DIR) + "/sounds/" + name + ".ogg");
}

struct Unheard {
  const char* what;
  // Appended to the sox command as its effects. Each recipe gives more than five seconds of sound,
  // the click for example 1 + 0.1 + 4 = 5.1, so the listening is not cut short by the end of the
  // file.
  std::string sox;  // makes the microphone's file from nothing
};
void PrintTo(const Unheard& u, std::ostream* os) { *os << u.what; }
class NothingHeard : public ::testing::TestWithParam<Unheard> {};

TEST_P(NothingHeard, KeepsNothing) {
  const fs::path dir = testing_support::freshDirectory("microphone"), wav = dir / "mic.wav";
  run("sox -n -r 44100 -c 1 -b 16 '" + wav.string() + "' " + GetParam().sox);
  VoicesGame g("en", wav);
  EXPECT_EQ(g.recordRow(1), voiceRecorder::Outcome::NothingHeard);
  EXPECT_TRUE(audio::recordedVoiceFiles(g.game()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, NothingHeard,
    ::testing::Values(Unheard{"silence", "trim 0 6"}, Unheard{"faint_hiss", "synth 6 whitenoise vol 0.002"},
                      Unheard{"a_click_shorter_than_a_fifth_of_a_second", "synth 0.1 sine 440 pad 1 4"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RecordedVoice, LeavingThePageWhileListeningKeepsNothingAndFreesTheMicrophone) {
  const fs::path dir = testing_support::freshDirectory("microphone");
  VoicesGame g("pt", spokenWav(dir, "pt", "bola"));
  g.tap(kRecordX, kFirstRowY + kRowH);
  // Half a second of the five, so the recorder is still listening when the page is left.
  g.step(30);
  ASSERT_EQ(g.recorder().state(), voiceRecorder::State::Listening);
  g.back();
  g.step(3);
  EXPECT_EQ(g.scene(), "pc_andr");
  // The platform holds the microphone by its general type; the cast reaches the WAV one and gives
  // null for any other kind, which the next line catches.
  auto* mic = dynamic_cast<platform::sdl::WavMicrophone*>(g.game().platform().microphone.get());
  ASSERT_NE(mic, nullptr);
  std::vector<float> heard;
  mic->take(heard);
  EXPECT_TRUE(heard.empty()) << "the microphone is closed";
  // Goes past the full five seconds of listening, so a recorder left running would have had time
  // to save something.
  g.step(60 * 6);
  EXPECT_TRUE(audio::recordedVoiceFiles(g.game()).empty());
}

TEST(RecordedVoice, WithoutAMicrophoneThePageSaysSoAndNothingChanges) {
  VoicesGame g("es");
  EXPECT_EQ(g.recordRow(0), voiceRecorder::Outcome::NoMicrophone);
  EXPECT_TRUE(audio::recordedVoiceFiles(g.game()).empty());
  // Not even the folder may appear when there was nothing to record.
  EXPECT_FALSE(g.stored(audio::kVoicesFolder));
}

TEST(RecordedVoice, ADamagedRecordingGivesTheBakedVoiceWithOneLogLine) {
  VoicesGame g("en");
  const std::string name = g.page().rows()[1].name;
  // Saving does not check that the bytes can be decoded. These begin with the Ogg signature, so
  // the damage lies behind the first four bytes.
  ASSERT_TRUE(audio::saveRecordedVoice(g.game(), name, "OggS but not really a voice"));
  // Played three times because the log line must come once for the recording, not once for each
  // play.
  for (int i = 0; i < 3; ++i) g.game().sounds().play(name);
  EXPECT_EQ(g.playedFiles().back(), std::string(ABC_CONTENT_DIR) + "/sounds/" + name + ".ogg");
  int lines = 0;
  for (const auto& l : g.game().log().lines()) lines += l.find("cannot be read") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(RecordedVoice, OnlyTheBakedVoicesOwnNamesAreRecordingFiles) {
  VoicesGame g("en");
  const std::string apple = g.page().rows()[1].name;
  // Each path is paired with the voice name expected for it; an empty name means the path is not a
  // recording's.
  const std::pair<std::string, std::string> cases[] = {
      {"voices/en/" + apple + ".ogg", apple},
      {"voices/ru/" + apple + ".ogg", ""},       // another alphabet's folder
      {"voices/en/" + apple + ".wav", ""},
      {"voices/en/../" + apple + ".ogg", ""},
      {"voices/en/x/" + apple + ".ogg", ""},
      {"voices/en/en_hello_baby.ogg", ""},       // a prompt, not a letter or a word
      {"config_new.bin", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(audio::recordedVoiceName(g.game(), path), name) << path;
  // The command line reads the same names from the tables without a game.
  const auto fromTables =
      audio::recordableNamesIn(testing_support::builtInRecords(), std::string(ABC_CONTENT_DIR) + "/tables");
  EXPECT_GT(fromTables.size(), 109u + 109u);
  // Every name from the tables must get the same alphabet code from the running game, so the two
  // ways of looking up cannot drift apart.
  for (const auto& [name, code] : fromTables) EXPECT_EQ(audio::recordableCode(g.game(), name), code) << name;
  // A name that climbs out of the voices folder must be refused, or a recording could overwrite
  // another stored file.
  EXPECT_FALSE(audio::saveRecordedVoice(g.game(), "../config_new", "x"));
}

}  // namespace
