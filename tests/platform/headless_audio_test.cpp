// The headless audio's record of plays stays bounded over hours of play, and forgetting old plays
// never changes what a voice still sounding answers.
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/fake_os.h"
#include "platform/headless/headless_audio.h"

namespace {

using platform::headless::HeadlessAudio;

// Every file decodes to a sound of one second.
class OneSecondSounds : public platform::Audio {
 public:
  // Ids come from one counter shared with loadBytes, so no two loads get the same id.
  platform::SoundId load(const std::string&) override { return next_++; }
  platform::SoundId loadBytes(std::string_view, const std::string&) override { return next_++; }
  void unload(platform::SoundId) override {}
  double lengthSeconds(platform::SoundId) const override { return 1.0; }
  // A play here starts nothing, and isPlaying says false for every voice. The true answers the
  // tests expect therefore can't come from this backend, only from the HeadlessAudio wrapped
  // around it.
  platform::VoiceId play(platform::SoundId, double, int, bool) override { return 0; }
  bool isPlaying(platform::VoiceId) const override { return false; }
  void setGain(platform::VoiceId, double) override {}
  void stop(platform::VoiceId) override {}
  void stopAll() override {}
  void pauseAll() override {}
  void resumeAll() override {}

 private:
  platform::SoundId next_ = 1;
};

struct HeadlessAudioRecord : ::testing::Test {
  // Members are built in this order: the clock has to exist before the audio that takes it, and
  // the audio before the two sounds loaded through it.
  platform::headless::FakeOs clock;
  HeadlessAudio audio{std::make_unique<OneSecondSounds>(), clock};
  platform::SoundId word = audio.load("word.ogg");
  platform::SoundId music = audio.load("music.ogg");
  void playShortOnes(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      audio.play(word, 1, 0, false);
      // A sound lasts 1 second and the clock moves 1.5, so just voices that loop are still
      // sounding after this step.
      clock.advanceFrame(1.5);  // each over before the next
    }
  }
};

TEST_F(HeadlessAudioRecord, StaysBoundedWhileVoicesKeepTheirAnswers) {
  const platform::VoiceId loop = audio.play(music, 0.5, 0, true);
  // Three times the kept number has to push old plays out, while the loop, started before them
  // all, must stay.
  playShortOnes(3 * HeadlessAudio::kKeptPlays);
  const platform::VoiceId last = audio.play(word, 1, 0, false);

  EXPECT_LE(audio.played().size(), HeadlessAudio::kKeptPlays + 1);
  EXPECT_TRUE(audio.isPlaying(loop)) << "a looping voice's record is never forgotten";
  audio.setGain(loop, 0.25);
  EXPECT_DOUBLE_EQ(audio.played().front().gain, 0.25) << "the loop's own record, still first";
  EXPECT_TRUE(audio.isPlaying(last));
  audio.stop(last);
  EXPECT_FALSE(audio.isPlaying(last)) << "a late voice id still reaches its own record";
  EXPECT_TRUE(audio.isPlaying(loop));
}

TEST_F(HeadlessAudioRecord, ForgetsOnlyFinishedPlays) {
  // These fill the record exactly to its limit with finished plays, so the next play is the one
  // that makes it forget.
  playShortOnes(HeadlessAudio::kKeptPlays);
  const platform::VoiceId next = audio.play(word, 0.7, 0, false);
  EXPECT_LT(audio.played().size(), HeadlessAudio::kKeptPlays) << "the oldest finished half went";
  EXPECT_EQ(audio.played().back().gain, 0.7);
  EXPECT_TRUE(audio.isPlaying(next));
  clock.advanceFrame(1.5);
  EXPECT_FALSE(audio.isPlaying(next)) << "its length still counts from its own start";
  EXPECT_FALSE(audio.isPlaying(0)) << "a forgotten voice is over";
}

}  // namespace
