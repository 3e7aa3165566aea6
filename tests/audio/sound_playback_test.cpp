/*
 * Checks what the game plays when it asks for a prompt, letter, picture word, effect or file, and
 * how many frames the caller is told to wait. The tests give AudioGame sounds of known length, ask
 * for one, then read the returned frames, the list of plays and the log. The stored language
 * setting picks the path: a built-in language plays its own prompt, a downloaded one streams a
 * stored file through StreamCache. Voices wait for one another, so many tests step past a voice's
 * length or stop all sound before asking for the next. The later tests cover the pause button,
 * repeated requests, scene changes and the prompt table itself.
 */
#include "audio/sound_playback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "art/generated_art.h"
#include "audio/prompts.h"
#include "audio/stream_cache.h"
#include "audio/voice_rule.h"
#include "input/obj_mtPool.h"
#include "input/object176.h"
#include "platform/headless/headless_audio.h"
#include "tests/audio/audio_fixture.h"

namespace {

using audio_testing::AudioGame;

// The two lengths differ, so the returned number shows which asset was measured as well as which
// was played.
TEST(PlaySound, PlaysThePromptOfTheStoredLanguageAndReturnsItsLength) {
  AudioGame g;
  g.sound("en_great", 30);
  g.sound("es_great", 45);
  EXPECT_EQ(audio::playSound(g.game(), "great"), 30);
  EXPECT_EQ(g.lastPlay().name, "en_great");
  EXPECT_EQ(g.lastPlay().priority, audio::kPriorityPrompt);
  EXPECT_FALSE(g.lastPlay().loop);
  g.test().step(31);  // said: the next voice need not wait

  g.settings().set("language", "es");
  EXPECT_EQ(audio::playSound(g.game(), "great"), 45);
  EXPECT_EQ(g.lastPlay().name, "es_great");
}

TEST(PlaySound, GivesOneFrameAndPlaysNothingWhenThereIsNothingToPlay) {
  AudioGame g;
  g.sound("en_great", 30);
  // The asset exists, so only the prompt table can refuse this id: being in the content is not
  // enough.
  g.sound("en_not_a_prompt", 30);
  EXPECT_EQ(audio::playSound(g.game(), "not_a_prompt"), audio::kNothingPlayed);  // an id outside the table
  EXPECT_EQ(audio::playSound(g.game(), "wonderful"), audio::kNothingPlayed);     // no such asset
  // Asked a second time only for the log check below, which wants a single report.
  EXPECT_EQ(audio::playSound(g.game(), "wonderful"), audio::kNothingPlayed);
  EXPECT_TRUE(g.played().empty());
  EXPECT_EQ(g.logCount("wonderful"), 1) << "a missing asset is reported once";
}

TEST(PlaySound, AnUndecodableFileCountsAsMissing) {
  AudioGame g;
  // The file is there and starts with the Ogg signature, so only decoding it can show that it is
  // no sound.
  g.contentBytes("en_great.ogg", "OggS but not really a vorbis stream");
  EXPECT_EQ(audio::playSound(g.game(), "great"), audio::kNothingPlayed);
  EXPECT_EQ(audio::playSound(g.game(), "great"), audio::kNothingPlayed);
  EXPECT_TRUE(g.played().empty());
  EXPECT_EQ(g.logCount("en_great"), 1);
}

TEST(SoundSwitch, OffSilencesPromptsLettersPicturesAndClicksButNotSoundsByName) {
  AudioGame g;
  g.sound("en_great", 30);
  g.sound("snd_button_click", 3);
  g.sound("snd_magic", 20);
  auto& audio = *g.test().parts().audio;
  // Started before the switch goes off, to show that turning sound off silences new requests
  // without ending what is already playing.
  const platform::VoiceId voice = g.game().sounds().play("snd_magic");
  // Empties only the record of plays; the voice itself goes on.
  g.clearPlays();
  g.settings().set("sound", false);

  EXPECT_EQ(audio::playSound(g.game(), "great"), 1);
  EXPECT_EQ(audio::playLetterSound(g.game(), 1), 1);
  EXPECT_EQ(audio::playPictureSound(g.game(), 1, 1), 1);
  audio::playClick(g.game());
  audio::playInspirationSound(g.game());
  EXPECT_TRUE(g.played().empty());
  EXPECT_TRUE(audio.isPlaying(voice)) << "a silenced picture word must not stop what already plays";

  // Sounds asked for by name do not look at the switch, so this returns the full length and is the
  // one play recorded at the end.
  EXPECT_EQ(audio::play_sound_by_name(g.game(), "snd_magic"), 20);
  g.settings().set("language", "fr");
  // The stored file is present, so the single frame returned below comes from the switch and not
  // from a missing stream.
  g.stored("fr/great.ogg", 30);
  EXPECT_EQ(audio::playSound(g.game(), "great"), 1);
  EXPECT_EQ(g.played(), std::vector<std::string>{"snd_magic"});
}

// A replacement needs three things at once: letter 28, 29 or 30, one of two prompt ids, and a
// scene other than reviewRoom. The rows break each condition in turn.
TEST(RussianPrompts, SpecialLettersGetTheirOwnWordingOutsideTheReviewRoom) {
  struct Case {
    int letter;
    const char* id;
    const char* scene;
    const char* expected;
  };
  // Letters 27 and 31 sit just outside the replaced range and guard both of its ends; the last row
  // has a replaced letter but a prompt that has no replacement.
  const Case cases[] = {
      {28, "this_picture_starts_with", "learnAndTraceFirstStage", "snd_ru_tv_znak"},
      {29, "this_picture_starts_with", "learnAndTraceFirstStage", "snd_ru_bukva_Y"},
      {30, "this_picture_starts_with", "learnAndTraceFirstStage", "snd_ru_mgk_znak"},
      {28, "guess_the_picture_that_starts", "guessGame", "ru_ugadai_tv_znak"},
      {29, "guess_the_picture_that_starts", "learnAndTraceThirdStage", "ru_ugadai_bukva_Y"},
      {30, "guess_the_picture_that_starts", "guessGame", "ru_ugadai_mgk_znak"},
      {29, "this_picture_starts_with", "reviewRoom", "ru_this_picture_starts_with"},
      {29, "guess_the_picture_that_starts", "reviewRoom", "ru_guess_the_picture_that_starts"},
      {27, "this_picture_starts_with", "learnAndTraceFirstStage", "ru_this_picture_starts_with"},
      {31, "guess_the_picture_that_starts", "guessGame", "ru_guess_the_picture_that_starts"},
      {29, "great", "guessGame", "ru_great"},
  };
  AudioGame g;
  // Each name gets a length of its own, 10 to 18, so the returned length cannot match by way of
  // the wrong sound.
  int frames = 10;
  for (const auto* name :
       {"snd_ru_tv_znak", "snd_ru_bukva_Y", "snd_ru_mgk_znak", "ru_ugadai_tv_znak", "ru_ugadai_bukva_Y",
        "ru_ugadai_mgk_znak", "ru_this_picture_starts_with", "ru_guess_the_picture_that_starts", "ru_great"})
    g.sound(name, frames++);
  for (const auto* scene : {"learnAndTraceFirstStage", "learnAndTraceThirdStage", "guessGame", "reviewRoom"})
    g.game().addScene({scene, 1024, 576, [](engine::Game&) {}});
  g.settings().set("language", "ru");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " letter " + std::to_string(c.letter) + " in " + c.scene);
    g.game().startScene(c.scene);
    g.session().currentLetter = c.letter;
    g.clearPlays();
    const int length = audio::playSound(g.game(), c.id);
    // Compares the whole list, so playing the ordinary prompt along with its replacement would
    // fail too.
    ASSERT_EQ(g.played(), std::vector<std::string>{c.expected});
    EXPECT_EQ(length, g.game().sounds().lengthFrames(c.expected));
  }
}

TEST(RussianPrompts, OnlyTheStoredLanguageRussianReplaces) {
  AudioGame g;
  g.sound("en_this_picture_starts_with", 30);
  // Letter 29 would bring the Russian wording if the setting were ru.
  g.session().currentLetter = 29;
  g.session().language = "ru";  // the content language alone does not decide the voice
  audio::playSound(g.game(), "this_picture_starts_with");
  EXPECT_EQ(g.played(), std::vector<std::string>{"en_this_picture_starts_with"});
}

TEST(DownloadedLanguage, StreamsTheFileOfThePromptAndWaitsItsOwnLength) {
  AudioGame g;
  g.settings().set("language", "fr");
  // These two are decoys: borrowed lengths would give 42 for the prompt and 17 for the letter, in
  // place of the 90 and 80 of the files.
  g.sound("es_great", 42);
  g.sound("es_ch", 17);
  g.stored("fr/great.ogg", 90);
  g.stored("fr/letter_3.ogg", 80);
  g.stored("fr/bonjour.ogg", 80);

  // The Spanish lengths would cut a longer downloaded voice off: each file is measured instead.
  EXPECT_EQ(audio::playSound(g.game(), "great"), 90);
  EXPECT_EQ(g.lastPlay().name, "fr/great.ogg");
  EXPECT_EQ(g.lastPlay().priority, audio::kPriorityStream);
  g.test().step(91);  // each is said before the next is asked for, so none waits
  EXPECT_EQ(audio::playLetterSound(g.game(), 3), 80);
  EXPECT_EQ(g.lastPlay().name, "fr/letter_3.ogg");
  g.test().step(81);
  EXPECT_EQ(audio::playSound(g.game(), "bonjour"), 80);
  g.test().step(81);
  EXPECT_EQ(audio::playPictureSound(g.game(), 3, 1), 90) << "1.5 seconds, and no word is played";
  EXPECT_EQ(g.played().size(), 3u);
  // The log counts in seconds what playSound returned in frames: 90 at 60 a second is 1.5.
  EXPECT_EQ(g.logCount("Stream created for fr/great.ogg, audio length = 1.5"), 1);
}

// No built-in sound is registered here, so the 30 can only come from the stored file. A prompt
// without a file returns at once with the nothing-played value, leaving no long wait for a voice
// that never comes.
TEST(DownloadedLanguage, NeedsNoBuiltInSoundAndAMissingFileLetsTheGameGoOn) {
  AudioGame g;
  g.settings().set("language", "fr");
  g.stored("fr/great.ogg", 30);
  EXPECT_EQ(audio::playSound(g.game(), "great"), 30);
  EXPECT_EQ(audio::playSound(g.game(), "correct"), audio::kNothingPlayed);
  EXPECT_EQ(g.played(), std::vector<std::string>{"fr/great.ogg"});
}

TEST(PlayFile, MissingEscapingAndUndecodableFilesAreSkipped) {
  AudioGame g;
  g.storedBytes("fr/broken.ogg", "not a sound at all");
  const auto outside = g.test().dir().parent_path() / "outside";
  // Makes the parent path lead to a real folder, so the request does not fail merely because the
  // folder is absent.
  std::filesystem::create_directories(outside);
  audio::play_file(g.game(), "fr/absent.ogg");
  audio::play_file(g.game(), "../outside/secret.ogg");
  audio::play_file(g.game(), "/etc/hostname");
  audio::play_file(g.game(), "fr");  // a folder
  audio::play_file(g.game(), "fr/broken.ogg");
  // Played twice so that the log check can tell one report from one per attempt.
  audio::play_file(g.game(), "fr/broken.ogg");
  EXPECT_TRUE(g.played().empty());
  EXPECT_EQ(g.logCount("fr/absent.ogg doesn't exists"), 1);
  EXPECT_EQ(g.logCount("../outside/secret.ogg doesn't exists"), 1);
  // An absolute path is answered like an absent file, even on a system that has a file there.
  EXPECT_EQ(g.logCount("/etc/hostname doesn't exists"), 1);
  EXPECT_EQ(g.logCount("fr/broken.ogg"), 1) << "an undecodable stream is reported once";
  // Failed files take no slot, so they cannot push out streams that work.
  EXPECT_EQ(g.game().service<audio::StreamCache>().size(), 0u);
  std::error_code ec;
  std::filesystem::remove(outside, ec);  // empty unless another run's test is using it
}

TEST(StreamCache, HoldsAtMostElevenStreamsAndDropsTheLeastRecentlyUsed) {
  AudioGame g;
  // Twelve files, sa to sl: one more than the cache holds.
  for (int i = 0; i < 12; ++i) g.stored("fr/s" + std::string(1, static_cast<char>('a' + i)) + ".ogg", 6);
  auto& cache = g.game().service<audio::StreamCache>();
  // sl is played first and sa last, so the twelfth play must drop sl. A cache that dropped by path
  // order would lose a different one.
  for (int i = 11; i >= 0; --i) {  // played last-to-first, so the map's order is not the playing order
    audio::play_file(g.game(), "fr/s" + std::string(1, static_cast<char>('a' + i)) + ".ogg");
    g.test().step(7);  // said, so the next one need not wait
    EXPECT_LE(cache.size(), audio::StreamCache::kMaxEntries);
  }
  EXPECT_EQ(cache.size(), 11u);
  EXPECT_TRUE(cache.contains("fr/sa.ogg")) << "the newest is kept";
  EXPECT_FALSE(cache.contains("fr/sl.ogg")) << "the one played longest ago went when sa came";
  EXPECT_TRUE(cache.contains("fr/sb.ogg")) << "not the first in path order";
  EXPECT_EQ(g.played().size(), 12u);

  const auto& heard = g.test().parts().audio->played();
  const auto firstSk = std::find_if(heard.begin(), heard.end(), [](const auto& p) { return p.path.ends_with("fr/sk.ogg"); });
  ASSERT_NE(firstSk, heard.end());
  // The id is copied out because the plays below add to the list, which could invalidate the
  // iterator.
  const platform::SoundId skStream = firstSk->sound;
  g.game().audio().stopAll();               // all said: sk may speak again
  audio::play_file(g.game(), "fr/sk.ogg");  // cached: played again without reopening, and now recent
  EXPECT_EQ(heard.back().sound, skStream) << "the same stream, not opened again";
  EXPECT_EQ(g.played().back(), "fr/sk.ogg");
  // sl was dropped, so it is opened anew and something must go. With sk just played, sj is now the
  // oldest; had the replay not counted, sk would have gone.
  audio::play_file(g.game(), "fr/sl.ogg");
  EXPECT_TRUE(cache.contains("fr/sk.ogg")) << "a stream played again is recent again";
  EXPECT_FALSE(cache.contains("fr/sj.ogg"));
}

TEST(StreamCache, ADroppedStreamFinishesPlaying) {
  AudioGame g;
  // Only s10 is long. The eleven after it fill the cache past its limit while s10 still has most
  // of its 600 frames to go.
  for (int i = 0; i < 12; ++i) g.stored("fr/s" + std::to_string(10 + i) + ".ogg", i == 0 ? 600 : 6);
  audio::play_file(g.game(), "fr/s10.ogg");  // played first, long
  auto& headless = *g.test().parts().audio;
  // The headless device numbers voices in the order they were played, so the last index in its
  // list is the voice just started.
  const auto voice = static_cast<platform::VoiceId>(headless.played().size() - 1);
  for (int i = 1; i < 12; ++i) audio::play_file(g.game(), "fr/s" + std::to_string(10 + i) + ".ogg");
  // Leaving the cache and falling silent are separate: the entry is gone, yet the voice must still
  // be playing.
  EXPECT_FALSE(g.game().service<audio::StreamCache>().contains("fr/s10.ogg"));
  EXPECT_TRUE(headless.isPlaying(voice));
}

// No asset is registered for the picture word, so the stop is shown to happen even when no word
// follows it.
TEST(LetterAndPictureSounds, StopAndPriorities) {
  AudioGame g;
  g.sound("snd_magic", 100);
  auto& headless = *g.test().parts().audio;
  const auto voice = g.game().sounds().play("snd_magic");
  EXPECT_EQ(audio::playPictureSound(g.game(), 1, 1), audio::playPictureSound(g.game(), 1, 1));
  EXPECT_FALSE(headless.isPlaying(voice)) << "a picture word stops every other sound first";
}

TEST(Click, PlaysAtHalfVolume) {
  AudioGame g;
  g.sound("snd_button_click", 3);
  audio::playClick(g.game());
  ASSERT_EQ(g.played(), std::vector<std::string>{"snd_button_click"});
  EXPECT_DOUBLE_EQ(g.lastPlay().gain, 0.5);
  EXPECT_EQ(g.lastPlay().priority, audio::kPriorityClick);
}

TEST(PlaySoundByName, MissingGivesFifteenFrames) {
  AudioGame g;
  g.sound("snd_yra", 33);
  EXPECT_EQ(audio::play_sound_by_name(g.game(), "snd_yra"), 33);
  EXPECT_EQ(g.lastPlay().priority, audio::kPriorityPrompt);
  // A missing name gives its own fallback of fifteen frames, not the single frame playSound
  // returns for nothing played.
  EXPECT_EQ(audio::play_sound_by_name(g.game(), "snd_nothing"), audio::kMissingByName);
}

TEST(Inspiration, PicksEachOfTheThreeEncouragements) {
  AudioGame g;
  for (const char* id : audio::kInspirationIds) g.sound(std::string("en_") + id, 20);
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) {
    g.clearPlays();
    // Without this a repeated pick would find its voice still speaking and start no new play, and
    // the check for exactly one play would fail.
    g.game().audio().stopAll();  // the last one has been said: the same one may come again
    audio::playInspirationSound(g.game());
    ASSERT_EQ(g.played().size(), 1u);
    ++seen[g.played()[0]];
  }
  ASSERT_EQ(seen.size(), 3u);
  // An even choice gives about 100 each with a spread of some 8, so 60 lies far enough below not
  // to fail by chance while still catching a lopsided pick.
  for (const auto& [name, n] : seen) EXPECT_GT(n, 60) << name;
}

// A known prompt id gets the es_ prefix; whatever is not in the table, letters included, falls
// back to one shared clip.
TEST(LocalSound, PromptsBorrowTheirSpanishTwinOthersTheSpanishCh) {
  EXPECT_EQ(audio::getLocalSound("great"), "es_great");
  EXPECT_EQ(audio::getLocalSound("hello_baby"), "es_hello_baby");
  EXPECT_EQ(audio::getLocalSound("letter_3"), "es_ch");
  EXPECT_EQ(audio::getLocalSound(""), "es_ch");
}

TEST(PauseButton, EachCompletedPressTogglesPauseAndResume) {
  AudioGame g;
  g.sound("snd_button_click", 3);
  art::addGeneratedArt(g.game());  // the button's picture
  g.game().addScene({"room", 1024, 576, [](engine::Game& game) { game.create<input::obj_mtPool>(0, 0); }});
  g.game().startScene("room");
  auto* button = g.game().create<input::object176>(100, 100);
  auto& headless = *g.test().parts().audio;
  g.test().step();
  g.test().tap(100, 100);
  // Two frames after the tap the press is still being animated; ten more complete it. The second
  // tap waits the same twelve frames in one go.
  g.test().step(2);
  EXPECT_FALSE(headless.paused()) << "the squash runs first";
  g.test().step(10);
  // The device, the button's own state and its picture are checked apart, since they could drift
  // from one another.
  EXPECT_TRUE(headless.paused());
  EXPECT_TRUE(button->paused());
  EXPECT_EQ(button->imageIndex, 1) << "it now offers to play";
  EXPECT_EQ(g.logCount("pause audio"), 1);
  g.test().tap(100, 100);
  g.test().step(12);
  EXPECT_FALSE(headless.paused());
  EXPECT_EQ(g.logCount("resume audio"), 1);
  button->userEvent(0);  // other user events are not presses
  EXPECT_FALSE(headless.paused());
}

// A voice asked for again while it plays: a built-in prompt and a downloaded language's stream.
struct AgainCase {
  // Also becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  const char* language;
  const char* voice;  // what plays
};
// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const AgainCase& c, std::ostream* os) { *os << c.name; }

class VoiceAskedAgain : public testing::TestWithParam<AgainCase> {};

TEST_P(VoiceAskedAgain, GoesOnUncutAndTheCallerWaitsForWhatIsLeft) {
  const AgainCase c = GetParam();
  AudioGame g;
  g.settings().set("language", c.language);
  // Both sounds are registered in both cases and last equally long, so only the recorded name
  // shows which source the language chose.
  g.sound("en_great", 30);
  g.stored("fr/great.ogg", 30);
  auto& headless = *g.test().parts().audio;
  EXPECT_EQ(audio::playSound(g.game(), "great"), 30);
  const auto first = static_cast<platform::VoiceId>(headless.played().size() - 1);
  g.test().step(12);
  // 12 of the 30 frames have passed, so 18 are left. Asking again without a step gives 18 once
  // more: a request neither restarts the voice nor lengthens it.
  EXPECT_EQ(audio::playSound(g.game(), "great"), 18) << "the rest of the one that speaks";
  EXPECT_EQ(audio::playSound(g.game(), "great"), 18);
  EXPECT_EQ(headless.played().size(), 1u) << "never doubled";
  EXPECT_TRUE(headless.isPlaying(first)) << "never cut";
  EXPECT_TRUE(audio::promptPlaying(g.game(), "great"));
  // 12 + 19 = 31 frames, one past the end of the voice.
  g.test().step(19);
  EXPECT_FALSE(audio::promptPlaying(g.game(), "great"));
  EXPECT_EQ(audio::playSound(g.game(), "great"), 30) << "once it has ended it speaks again";
  EXPECT_EQ(headless.played().size(), 2u);
  EXPECT_EQ(g.played(), (std::vector<std::string>{c.voice, c.voice}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, VoiceAskedAgain,
                         testing::Values(AgainCase{"BuiltInPrompt", "en", "en_great"},
                                         AgainCase{"DownloadedStream", "fr", "fr/great.ogg"}),
                         [](const testing::TestParamInfo<AgainCase>& info) { return std::string(info.param.name); });

// Voices are numbered by order of play: 0 is the menu's greeting, 1 the loop and 2 the corner's
// welcome. At 120 frames the voices outlast the few steps taken here, so one that has ended was
// stopped.
TEST(VoiceRule, LeavingASceneStopsItsVoicesButNotTheComingScenesNorLoops) {
  AudioGame g;
  g.sound("en_hello_baby", 120);
  g.sound("en_parents_corner", 120);
  g.sound("snd_magic", 120);
  for (const char* scene : {"menu", "corner"}) g.game().addScene({scene, 1024, 576, nullptr});
  g.game().startScene("menu");
  auto& headless = *g.test().parts().audio;
  audio::playSound(g.game(), "hello_baby");
  const auto loop = g.game().sounds().play("snd_magic", 1, 0, true);
  g.test().step(10);
  g.game().gotoScene("corner");
  // Asked for after gotoScene but before the step that carries out the change, so the voice has to
  // count as the coming scene's although the menu is still current.
  audio::playSound(g.game(), "parents_corner");  // the welcome of the scene that comes
  g.test().step(1);
  ASSERT_EQ(g.game().sceneName(), "corner");
  EXPECT_FALSE(headless.isPlaying(0)) << "the greeting of the menu ended with it";
  EXPECT_TRUE(headless.isPlaying(2)) << "the corner's welcome speaks on";
  EXPECT_TRUE(headless.isPlaying(loop)) << "loops and music are the scenes' own to stop";
  EXPECT_TRUE(audio::anyVoicePlaying(g.game()));

  g.game().gotoScene("menu");
  g.test().step(1);
  EXPECT_FALSE(headless.isPlaying(2)) << "and ends with the corner in turn";
  // The loop was never stopped, so this also shows that a loop does not count as a voice.
  EXPECT_FALSE(audio::anyVoicePlaying(g.game()));
}

TEST(Prompts, EveryIdIsKnownOnceAndTheReplacementsAreSix) {
  const auto& ids = audio::promptIds();
  // A set drops repeats, so equal sizes mean that no id is listed twice.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
  // A new prompt changes this count and also needs a row in the voice table of every built-in
  // language.
  EXPECT_EQ(ids.size(), 27u);  // with the gate's spoken request and the loading scene's word
  const core::LanguageRecords records = testing_support::builtInRecords();
  // Three special letters with two replaced prompts each, the six played in the RussianPrompts
  // cases.
  EXPECT_EQ(records.find("ru")->promptSounds().size(), 6u);
  // A letter says its own sound only in place of a prompt the game has.
  for (const core::LanguageRecord& r : records.all())
    for (const core::LetterRecord& l : r.letters)
      for (const auto& [id, sound] : l.prompts) EXPECT_TRUE(audio::isPromptId(id)) << r.code << " " << id;
}

}  // namespace
