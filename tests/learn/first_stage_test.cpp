// Stage one, meet the letter: the first showing, free play and its end, driven frame by frame.
#include <algorithm>

#include "audio/voice_rule.h"
#include "content/pictures.h"
#include "learn/course_state.h"
#include "learn/go_to_learn_and_trace.h"
#include "learn/learn_and_trace_next_button.h"
#include "learn/rewards/learn_and_trace_flying_medal.h"
#include "learn/stage_one/click_again.h"
#include "learn/stage_one/learn_and_trace_first_stage_letter.h"
#include "learn/stage_one/learn_and_trace_picture.h"
#include "tests/learn/course_fixture.h"

namespace {

using learn::learnAndTraceFirstStageLetter;
using learn::learnAndTraceNextButton;
using learn::learnAndTracePicture;
using learn_testing::CourseGame;
using learn_testing::CourseOptions;

// All lengths are in frames at 60 a second, and no two are equal, so a wait on the wrong prompt
// shows up as a wrong interval in the timeline. kWord stays under the 34 frames between two
// pictures' words.
constexpr int kIntro = 50, kLetterName = 20, kRepeat = 40, kWord = 30, kLearned = 45, kCandy = 35;

// The voice of a letter of English: every prompt of stage one and its three words.
void speakEnglish(CourseGame& c, int letter) {
  // The files must be written before the stage speaks: a prompt missing here would last one frame
  // and shift every later one.
  c.sound("en_this_picture_starts_with", kIntro);
  // Letters count from 1, so letter 1 gives 'a' and letter 24 gives 'x'; this holds for 1 to 26
  // only.
  c.sound("en_" + std::string(1, static_cast<char>('a' + letter - 1)), kLetterName);
  c.sound("en_repeat_after_me", kRepeat);
  c.sound("en_youve_learned_the_letter", kLearned);
  c.sound("en_take_your_candy", kCandy);
  for (int slot = 1; slot <= 3; ++slot) c.sound(content::getPictureSound(c.game(), "en", letter, slot), kWord);
}

// Goes through the router, which takes a zero-based letter, hence the minus one. The stage starts
// on step 30 and step 31 is its first full frame, so the intro has already begun on return. A
// failed ASSERT leaves only this helper, not the test that called it.
void open(CourseGame& c, int letter) {
  learn::goToLearnAndTrace(c.game(), letter - 1);
  c.step(31);
  ASSERT_EQ(c->sceneName(), "learnAndTraceFirstStage");
}

// Slots count from 1. The result is null when no picture has that slot, and the scene keeps
// ownership, so look it up again after a scene change.
learnAndTracePicture* picture(CourseGame& c, int slot) {
  learnAndTracePicture* found = nullptr;
  c->each<learnAndTracePicture>([&](learnAndTracePicture& p) {
    if (p.slot() == slot) found = &p;
  });
  return found;
}
// Null until a scene with the button has started, which is why the timeline test checks the
// pointer before reading its visibility.
learnAndTraceNextButton* nextButton(CourseGame& c) { return c->first<learnAndTraceNextButton>(); }
learnAndTraceFirstStageLetter* letterEntity(CourseGame& c) { return c->first<learnAndTraceFirstStageLetter>(); }
// The stage clears this session flag once the last picture has settled, three seconds before the
// praise begins.
bool firstShowingOver(CourseGame& c) { return !c.session().isFirstRun; }

// What was said (effects left out), with the frame each started at, counted from `start`.
struct Timeline {
  // In order of playing; two sounds started in the same step carry the same frame.
  std::vector<std::pair<std::string, int>> said;
  int frames = 0;  // until the end condition held
  // The count goes down only on a matching name, because the right side of the && is skipped
  // otherwise. For frameOf("en_a", 2) the first "en_a" takes nth from 2 to 1 and the second takes
  // it to 0 and is returned. Fewer matches than asked give -1.
  int frameOf(const std::string& name, int nth = 1) const {
    for (const auto& [n, f] : said)
      if (n == name && --nth == 0) return f;
    return -1;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& s : said) out.push_back(s.first);
    return out;
  }
};
// Steps the game until the condition holds, testing it before each step, so a condition already
// true gives an empty timeline with zero frames. Running out of frames is not reported as a
// failure: the timeline then simply has frames equal to the limit.
template <class P>
Timeline record(CourseGame& c, P until, int limit = 3000) {
  Timeline t;
  // Sounds played before the recording are skipped by starting at the present end of the list. The
  // list must not be cleared while recording, or this index would point past the new entries.
  std::size_t seen = c->sounds().plays().size();
  for (int f = 0; f < limit && !until(); ++f) {
    c.step();
    t.frames = f + 1;
    const auto& plays = c->sounds().plays();
    // The index carries over from step to step, so each play is looked at once, in the step that
    // started it.
    for (; seen < plays.size(); ++seen)
      if (!plays[seen].name.starts_with("snd_")) t.said.emplace_back(plays[seen].name, f + 1);
  }
  return t;
}

TEST(FirstStage, TheFirstShowingSpeaksInOrderAndHandsOverToTheNextButton) {
  CourseGame c;
  speakEnglish(c, 1);
  learn::goToLearnAndTrace(c.game(), 0);
  c.step(29);
  const std::string w1 = content::getPictureSound(c.game(), "en", 1, 1),
                    w2 = content::getPictureSound(c.game(), "en", 1, 2),
                    w3 = content::getPictureSound(c.game(), "en", 1, 3);
  // Frame 1 of the timeline is the router's step: the scene starts at its end and says the intro.
  const Timeline t = record(c, [&] { return nextButton(c) && nextButton(c)->visible; });
  EXPECT_EQ(t.names(), (std::vector<std::string>{"en_this_picture_starts_with", "en_a", "en_repeat_after_me", w1, w2,
                                                 w3, "en_youve_learned_the_letter", "en_a", "en_take_your_candy"}));
  // A chain's hand-offs may add a frame between steps: intervals hold to a frame.
  EXPECT_EQ(t.frameOf("en_this_picture_starts_with"), 1);
  // The letter is said 15 frames after the intro ends.
  EXPECT_NEAR(t.frameOf("en_a") - 1, kIntro + 15, 1);
  // The child is asked to repeat once the letter's name has ended, and has a second and a half to
  // do it after the request before the first picture speaks.
  EXPECT_GE(t.frameOf("en_repeat_after_me") - t.frameOf("en_a"), kLetterName);
  EXPECT_LE(t.frameOf("en_repeat_after_me") - t.frameOf("en_a"), kLetterName + 2);
  EXPECT_NEAR(t.frameOf(w1) - t.frameOf("en_repeat_after_me"), kRepeat + 90, 1);
  // Each picture fades in over 10 frames after the one before has settled (8 frames) and waited 15.
  EXPECT_NEAR(t.frameOf(w2) - t.frameOf(w1), 8 + 15 + 11, 1);
  EXPECT_NEAR(t.frameOf(w3) - t.frameOf(w2), 8 + 15 + 11, 1);
  // Three seconds after the last picture: praise, the letter, the candy; the button three seconds later.
  EXPECT_NEAR(t.frameOf("en_youve_learned_the_letter") - t.frameOf(w3), 8 + 180, 1);
  EXPECT_NEAR(t.frameOf("en_a", 2) - t.frameOf("en_youve_learned_the_letter"), kLearned, 1);
  EXPECT_NEAR(t.frameOf("en_take_your_candy") - t.frameOf("en_a", 2), kLetterName, 1);
  EXPECT_NEAR(t.frames - t.frameOf("en_take_your_candy"), kCandy + 180, 1);
  EXPECT_EQ(c.medals(1), 1) << "the candy has landed before the button shows";
  EXPECT_FALSE(c->exists<learn::ClickAgain>()) << "the tap hint of free play has faded by now";
  EXPECT_FALSE(c.session().isInterfaceLocked);
}

TEST(FirstStage, WithoutSoundEveryStepTakesAFrameAndNothingIsHeard) {
  CourseGame c;
  speakEnglish(c, 1);
  // The voice files exist, so the silence checked below comes from the setting and not from
  // missing sounds.
  c.settings().set("sound", false);
  open(c, 1);
  int medalMade = -1, frame = 0;
  // open() has already started the stage, so the button exists here and only its visibility is
  // awaited.
  while (!nextButton(c)->visible && frame < 1000) {
    c.step();
    ++frame;
    if (medalMade < 0 && c->exists<learn::learnAndTraceFlyingMedal_2>()) medalMade = frame;
  }
  ASSERT_GT(medalMade, 0);
  EXPECT_LT(medalMade, 400) << "the whole showing runs on one-frame prompts";
  // Both numbers come from the same counter, so the difference is exact: 240 frames at 60 a
  // second. Should the button never show, the loop stops at 1000 and the difference is above 600,
  // which fails here too.
  EXPECT_EQ(frame - medalMade, 240) << "the button shows 4 seconds after the candy leaves";
  EXPECT_TRUE(c.played().empty());
  EXPECT_EQ(c.medals(1), 1);
}

TEST(FirstStage, LettersWithFewerPicturesShowOnlyThose) {
  struct Case {
    const char* language;
    int letter;
    int pictures;
  };
  // The last case has all three pictures and serves as the control for the shorter ones.
  const Case cases[] = {{"en", 24, 1}, {"es", 24, 1}, {"es", 25, 1}, {"es", 18, 2}, {"en", 5, 3}};
  for (const auto& k : cases) {
    CourseGame c({.language = k.language});
    c.session().lck = false;
    open(c, k.letter);
    SCOPED_TRACE(::testing::Message() << k.language << " " << k.letter);
    ASSERT_GE(c.stepUntil([&] { return firstShowingOver(c); }), 0);
    // The button's countdown begins with the end of the showing, however many pictures there were.
    EXPECT_TRUE(nextButton(c)->timerRunning(learnAndTraceNextButton::kStartTimer));
    for (int slot = 1; slot <= 3; ++slot) {
      // Pictures fill the slots from 1 up. An empty slot still has its entity, which stays hidden,
      // so the lookup is never null here.
      EXPECT_EQ(picture(c, slot)->hasPicture(), slot <= k.pictures) << "slot " << slot;
      EXPECT_EQ(picture(c, slot)->visible, slot <= k.pictures) << "slot " << slot;
    }
    // An empty slot ignores presses.
    c.clearPlays();
    // With three pictures slot 3 is a real picture and would answer the tap, so that case is left
    // out.
    if (k.pictures < 3) {
      c.tap(picture(c, 3)->x, picture(c, 3)->y);
      c.step(20);
      EXPECT_FALSE(picture(c, 3)->visible);
      EXPECT_DOUBLE_EQ(picture(c, 3)->scale(), 1);
    }
  }
}

TEST(FirstStage, TheNextButtonStartsThreeSecondsAfterTheLastPicture) {
  for (int pictures : {1, 3}) {
    CourseGame c;
    // English letter 24 has one picture and letter 2 has three.
    open(c, pictures == 1 ? 24 : 2);
    const int over = c.stepUntil([&] { return firstShowingOver(c); });
    ASSERT_GE(over, 0);
    // Read on the very frame the showing ends, while the timer still holds its full 180 frames.
    // The same value for one picture and for three shows that the wait counts from the last
    // picture, not from the start of the stage.
    EXPECT_EQ(nextButton(c)->timer[learnAndTraceNextButton::kStartTimer], 180) << pictures << " pictures";
  }
}

TEST(FirstStage, RussianSignsAreShownAtOnceAndNotSaidAfterTheirIntroduction) {
  for (int letter : {27, 28, 29, 30}) {
    CourseGame c({.language = "ru"});
    c.session().lck = false;
    c.sound("ru_letter_" + std::to_string(letter), 20);
    c.sound("ru_this_picture_starts_with", 30);
    c.sound(letter == 29 ? "snd_ru_bukva_Y" : "snd_ru_tv_znak", 30);
    open(c, letter);
    // Letter 27 is the control: it gets the usual intro and then its name, while 28, 29 and 30
    // have an introduction of their own and no name after it.
    const bool own = letter != 27;
    EXPECT_TRUE(letterEntity(c)->visible) << letter << ": every letter stands while the intro plays";
    // Long enough for letter 27 to be named: 30 frames of intro and the 15-frame pause end at
    // about 45. A name wrongly said for the other letters would have time to be heard too.
    c.step(60);
    EXPECT_EQ(c.timesPlayed("ru_letter_" + std::to_string(letter)), own ? 0 : 1) << letter;
    EXPECT_EQ(c.timesPlayed("snd_ru_bukva_Y"), letter == 29 ? 1 : 0);
    EXPECT_EQ(c.timesPlayed("ru_this_picture_starts_with"), letter == 27 ? 1 : 0);
  }
}

TEST(FirstStage, PressesDuringTheFirstShowingChangeNothing) {
  CourseGame c;
  speakEnglish(c, 1);
  open(c, 1);
  const std::string w1 = content::getPictureSound(c.game(), "en", 1, 1);
  // While picture one fades in and settles, and after it, the letter and the picture ignore taps.
  c.stepUntil([&] { return picture(c, 1)->visible; });
  c.tap(letterEntity(c)->x, letterEntity(c)->y);
  c.step(2);
  // Waits for the word and for the scale to be back at exactly 1, so the next taps fall on a
  // picture at rest that is still part of the showing.
  c.stepUntil([&] { return c.timesPlayed(w1) == 1 && picture(c, 1)->scale() == 1; });
  c.tap(picture(c, 1)->x, picture(c, 1)->y);
  c.tap(letterEntity(c)->x, letterEntity(c)->y);
  c.step(3);
  EXPECT_DOUBLE_EQ(picture(c, 1)->scale(), 1);
  // 0.9 is the letter's scale at rest; a pop would have taken it higher within these three frames.
  EXPECT_NEAR(letterEntity(c)->xscale, 0.9, 1e-9);
  c.stepUntil([&] { return firstShowingOver(c); });
  // One play each is what the showing itself makes, so an answered tap would give two. The letter
  // is counted before the praise, which says it again.
  EXPECT_EQ(c.timesPlayed(w1), 1);
  EXPECT_EQ(c.timesPlayed("en_a"), 1);
}

TEST(FirstStage, AfterTheFirstShowingTheLetterAndPicturesAnswerPresses) {
  CourseGame c;
  speakEnglish(c, 1);
  open(c, 1);
  c.stepUntil([&] { return firstShowingOver(c); });
  const auto silent = [&] { return !audio::anyVoicePlaying(c.game()); };
  auto* hint = c->first<learn::ClickAgain>();
  ASSERT_NE(hint, nullptr) << "free play begins with a hint on the first picture";
  EXPECT_GT(hint->x, picture(c, 1)->x);
  const std::string w1 = content::getPictureSound(c.game(), "en", 1, 1),
                    w2 = content::getPictureSound(c.game(), "en", 1, 2);
  c.stepUntil(silent);  // the last picture's word is let finish
  c.clearPlays();

  // The letter pops and says itself when it has settled.
  c.tap(letterEntity(c)->x, letterEntity(c)->y);
  c.step(3);
  EXPECT_GT(letterEntity(c)->xscale, 0.9);
  EXPECT_TRUE(c.session().isInterfaceLocked);
  c.stepUntil([&] { return !c.session().isInterfaceLocked; });
  EXPECT_NEAR(letterEntity(c)->xscale, 0.9, 1e-9);
  EXPECT_EQ(c.played(), (std::vector<std::string>{"en_a"}));
  c.stepUntil(silent);

  // Two pictures pressed one after the other bounce together; a bouncing one ignores more presses.
  c.clearPlays();
  c.tap(picture(c, 1)->x, picture(c, 1)->y);
  c.step(3);
  c.tap(picture(c, 2)->x, picture(c, 2)->y);
  c.step(3);
  EXPECT_GT(picture(c, 1)->scale(), 1);
  EXPECT_GT(picture(c, 2)->scale(), 1);
  c.tap(picture(c, 1)->x, picture(c, 1)->y);
  c.stepUntil([&] { return picture(c, 1)->scale() == 1 && picture(c, 2)->scale() == 1; });
  // The second word waits for the first: neither is cut, and each is said once.
  c.stepUntil([&] { return c.timesPlayed(w2) > 0; }, 200);
  EXPECT_EQ(c.timesPlayed(w1), 1);
  EXPECT_EQ(c.timesPlayed(w2), 1);
  const auto& plays = c->sounds().plays();
  const auto at = [&](const std::string& name) {
    return std::find_if(plays.begin(), plays.end(), [&](const auto& p) { return p.name == name; }) - plays.begin();
  };
  EXPECT_LT(at(w1), at(w2));
  EXPECT_FALSE(learn::courseState(c.game()).pictureBlocked[0]);

  // A finger held on a picture bounces it again each time it has settled.
  c.stepUntil(silent);
  c.clearPlays();
  c.down(picture(c, 3)->x, picture(c, 3)->y);
  c.step(60);
  c.up(picture(c, 3)->x, picture(c, 3)->y);
  c.stepUntil([&] { return picture(c, 3)->scale() == 1; });
  EXPECT_GE(c.timesPlayed(content::getPictureSound(c.game(), "en", 1, 3)), 2);
}

TEST(FirstStage, AMedalBroughtInIsTakenBackAndEarnedAgain) {
  CourseGame c;
  c.setMedals(2, 1, progress::LetterStatus::InProgress);
  c.session().currentLetter = 2;
  c->startScene("learnAndTraceFirstStage");
  EXPECT_EQ(c.medals(2), 0);
  c.stepUntil([&] { return nextButton(c)->visible; });
  EXPECT_EQ(c.medals(2), 1);
}

TEST(FirstStage, LeavingBeforeTheNextButtonIsReportedAsAFail) {
  for (bool finish : {false, true}) {
    CourseGame c;
    open(c, 2);
    if (finish) {
      c.stepUntil([&] { return nextButton(c)->visible; });
      c.tap(nextButton(c)->x, nextButton(c)->y);
      c.stepUntil([&] { return c->sceneName() != "learnAndTraceFirstStage"; }, 200);
      EXPECT_EQ(c->sceneName(), "room_trace_letter");
    } else {
      c.step(100);
      // Leaves after 100 frames, before the button shows; the step that follows lets the scene
      // change and the exit be reported.
      c->gotoScene("newMainMenu");
      c.step(1);
    }
    const auto events = c.events();
    auto has = [&](const std::string& e) { return std::find(events.begin(), events.end(), e) != events.end(); };
    // Both events are checked in both passes, so a stage that reported fail and success together
    // would not get through.
    EXPECT_EQ(has(R"(en {"Bb":{"introduce_letter":{"exit":"fail"}}})"), !finish);
    EXPECT_EQ(has(R"(en {"Bb":{"introduce_letter":{"exit":"success"}}})"), finish);
  }
}

TEST(FirstStage, TheFirstSessionReportsTheStageTwice) {
  CourseGame c;
  // The fixture sets this counter to 2; at 1 the game counts as in its first session. It has to be
  // set before the stage opens and reports its entry.
  c.settings().set("startCounter", 1);
  open(c, 1);
  c->gotoScene("newMainMenu");
  c.step(1);
  const auto events = c.events();
  // The first reported event comes before the stage's own and is left out. The rest must match in
  // full and in order, each event first under the first-session name and then under the language.
  const std::vector<std::string> stage(events.begin() + 1, events.end());
  EXPECT_EQ(stage, (std::vector<std::string>{R"(first_session_en {"Aa":{"introduce_letter":"enter"}})",
                                             R"(en {"Aa":{"introduce_letter":"enter"}})",
                                             R"(first_session_en {"Aa":{"introduce_letter":{"exit":"fail"}}})",
                                             R"(en {"Aa":{"introduce_letter":{"exit":"fail"}}})"}));
}

// The praise that ends the first showing is heard whole: a picture or the letter tapped meanwhile
// stays still and silent; once the candy prompt has ended a tap is answered again.
TEST(FirstStage, TapsDuringThePraiseWaitUntilItHasEnded) {
  CourseGame c;
  speakEnglish(c, 1);
  open(c, 1);
  const std::string w1 = content::getPictureSound(c.game(), "en", 1, 1);
  ASSERT_GE(c.stepUntil([&] { return c.timesPlayed("en_youve_learned_the_letter") == 1; }), 0);
  // Taps the picture on frames 0, 10, 20 and the letter on 5, 15, 25. The candy prompt starts
  // about 65 frames in (45 of praise and 20 of letter), and the loop goes on to the next multiple
  // of ten, 70.
  for (int f = 0; c.timesPlayed("en_take_your_candy") == 0 || f % 10 != 0; ++f) {
    if (f % 10 == 0) c.tap(picture(c, 1)->x, picture(c, 1)->y);
    if (f % 10 == 5) c.tap(letterEntity(c)->x, letterEntity(c)->y);
    c.step();
    ASSERT_LT(f, 600);
  }
  // From frame 70 this reaches 105, past the prompt's end at about 100, so the next tap meets a
  // free picture.
  c.step(kCandy);
  EXPECT_EQ(c.timesPlayed(w1), 1) << "only in the first showing";
  EXPECT_EQ(c.timesPlayed("en_a"), 2) << "the showing and the praise";
  c.tap(picture(c, 1)->x, picture(c, 1)->y);
  c.step(30);
  EXPECT_EQ(c.timesPlayed(w1), 2);
}

TEST(FirstStage, TheLetterStandsWhileTheIntroPlays) {
  CourseGame c;
  speakEnglish(c, 1);
  open(c, 1);
  // The intro lasts 50 frames and has only just begun, so the checks below look at the letter
  // while it is being spoken.
  ASSERT_EQ(c.timesPlayed("en_this_picture_starts_with"), 1);
  EXPECT_TRUE(letterEntity(c)->visible);
  EXPECT_NEAR(letterEntity(c)->xscale, 0.9, 1e-9) << "at rest until it pops";
}

}  // namespace
