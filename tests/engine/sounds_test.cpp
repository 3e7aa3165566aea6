// Named sounds: lengths in frames, misses logged once, decoded sounds kept within their budget.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/silent_wav.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// The fixture writes silent WAV files into a fresh directory and sets a resolver that turns a
// sound's name into its file there. Tests write their files first, then ask the bank for lengths
// or playback by name. Results are read back through return values, the log and the count of
// decoded sounds.
class SoundBankTest : public ::testing::Test {
 protected:
  TestGame t{{.decodeSounds = true}};
  std::filesystem::path dir = testing_support::freshDirectory("sounds");
  void SetUp() override {
    t->sounds().setResolver([this](const std::string& name) {
      const auto file = dir / (name + ".wav");
      return std::filesystem::exists(file) ? file.string() : std::string();
    });
  }
  void write(const std::string& name, double seconds) {
    std::ofstream(dir / (name + ".wav"), std::ios::binary) << testing_support::silentWav(seconds, 8000);
  }
};

TEST_F(SoundBankTest, LengthsAreWholeFramesRoundedUpAndMissesAreLoggedOnce) {
  write("snd_half", 0.5);
  write("snd_odd", 0.51);
  EXPECT_EQ(t->sounds().lengthFrames("snd_half"), 30);
  // At 60 frames a second 0.51 s is 30.6 frames, which rounds up to 31, while 0.5 s is exactly 30.
  EXPECT_EQ(t->sounds().lengthFrames("snd_odd"), 31);
  EXPECT_EQ(t->sounds().lengthFrames("snd_none"), -1);
  EXPECT_EQ(t->sounds().play("snd_none"), -1);
  int lines = 0;
  for (const auto& l : t->log().lines()) lines += l == "sound missing: snd_none";
  EXPECT_EQ(lines, 1);
}

TEST_F(SoundBankTest, DecodedSoundsStayWithinTheirBudgetButAPlayingOneIsKept) {
  const int many = static_cast<int>(engine::SoundBank::kDecodedSecondsBudget) + 30;
  for (int i = 0; i < many; ++i) write("snd_" + std::to_string(i), 1.0);
  const auto voice = t->sounds().play("snd_0", 1, 0, true);  // a loop: playing all along
  ASSERT_GE(voice, 0);
  for (int i = 1; i < many; ++i) ASSERT_EQ(t->sounds().lengthFrames("snd_" + std::to_string(i)), 60);
  // With one-second sounds the count equals the seconds held, so it can be compared with the
  // budget directly. The 30 sounds beyond it force evictions.
  EXPECT_LE(t->sounds().decodedCount(), static_cast<std::size_t>(engine::SoundBank::kDecodedSecondsBudget));
  EXPECT_TRUE(t->audio().isPlaying(voice));
  // An evicted sound still knows its length and plays again when asked.
  EXPECT_EQ(t->sounds().lengthFrames("snd_1"), 60);
  EXPECT_GE(t->sounds().play("snd_1"), 0);
}

}  // namespace
