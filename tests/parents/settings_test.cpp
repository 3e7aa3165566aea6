// The settings screen: each switch in every language, taking effect at once, saved, and found as
// it was left after a restart; clearing the progress.
#include <gtest/gtest.h>

#include "art/parents_art.h"
#include "menu/carousel/carousel_letters.h"
#include "menu/windows/exit_window_background.h"
#include "parents/confirm_window.h"
#include "parents/settings/settings_buttons.h"
#include "parents/settings/settings_frames.h"
#include "parents/settings/settings_switches.h"
#include "progress/tracing_help.h"
#include "tests/parents/corner_fixture.h"

namespace {

using namespace corner_test;

// Presses the switches and the irreversible steps of the parents' corner in a running game, then
// compares the button pictures, the session, the progress and the stored values. The parameterised
// suites run one body for a list of languages, so a picture or setting that goes wrong in one
// language fails under that language's name. A restart is played by a second game that takes its
// files from the first one's folder. Clearing and restoring sit behind a gate and then a
// confirming window, and the later tests check that neither can be skipped.
struct FrameCase {
  const char* language;
  int soundOn, vibrationOn, lockOn;
};
// GoogleTest finds this by the parameter's type when it prints a failing case; without it the
// struct would appear as raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.language; }

class SwitchFrames : public testing::TestWithParam<FrameCase> {};

// A switch's two pictures are neighbours in the strip, so one number per switch gives both. For
// Spanish the sound is 2 when on and 3 when off.
TEST_P(SwitchFrames, ShowTheLanguagesPictureAndTheState) {
  const FrameCase c = GetParam();
  testing_support::TestGame t;
  EXPECT_EQ(parents::soundFrame(t.game(), c.language, true), c.soundOn);
  EXPECT_EQ(parents::soundFrame(t.game(), c.language, false), c.soundOn + 1);
  EXPECT_EQ(parents::vibrationFrame(t.game(), c.language, true), c.vibrationOn);
  EXPECT_EQ(parents::vibrationFrame(t.game(), c.language, false), c.vibrationOn + 1);
  // The lock's pairs run the other way round: off comes one frame before on, so English is 1 on
  // and 0 off. Adding 1 as for the sound would give 2, which is the Russian lock in its off state.
  EXPECT_EQ(parents::lockFrame(t.game(), c.language, true), c.lockOn);
  EXPECT_EQ(parents::lockFrame(t.game(), c.language, false), c.lockOn - 1);
  // Tracing help uses the same frame numbers as the sound switch, so FrameCase has no field for
  // it.
  EXPECT_EQ(parents::tracingHelpFrame(t.game(), c.language, true), c.soundOn);
  EXPECT_EQ(parents::tracingHelpFrame(t.game(), c.language, false), c.soundOn + 1);
}

// The lock has its languages in another order than the sound: Spanish is 5 and Russian 3, against
// 2 and 4 for the sound, so no fixed offset leads from one to the other. The last case, fr,
// expects the English frames.
INSTANTIATE_TEST_SUITE_P(Languages, SwitchFrames,
                         testing::Values(FrameCase{"en", 0, 0, 1}, FrameCase{"es", 2, 2, 5}, FrameCase{"ru", 4, 4, 3},
                                         FrameCase{"pt", 6, 6, 7}, FrameCase{"fr", 0, 0, 1}),
                         [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.language); });

class SettingsInEveryLanguage : public testing::TestWithParam<const char*> {};

// The button pointers are taken once and read again after the presses, so a switch has to change
// its own picture and not be replaced by a new button. The switches start on, which is why the
// first press is expected to turn each one off.
TEST_P(SettingsInEveryLanguage, SwitchesFlipAtOnceAndAreSaved) {
  const std::string lang = GetParam();
  CornerGame m(cornerOptions(lang));
  m.enterCorner();
  ASSERT_EQ(m.scene(), "pc_andr");
  auto* sound = m.first<parents::configSoundButton>();
  auto* vibration = m.first<parents::configVibrationButton>();
  auto* lock = m.first<parents::obj_btn_unlock>();
  EXPECT_EQ(sound->imageIndex, parents::soundFrame(m.game(), lang, true));
  EXPECT_EQ(lock->imageIndex, parents::lockFrame(m.game(), lang, true));
  // Clearing has no on and off, just one picture per language, so its frame is the language index
  // itself.
  EXPECT_EQ(m.first<parents::configClearProgressButton>()->imageIndex, m.session().languageIndex);

  // Sound off: everything stops at once and the next frame shows it off.
  m.markEvents();
  m.press<parents::configSoundButton>();
  EXPECT_FALSE(m.progress().getBool("sound"));
  EXPECT_EQ(sound->imageIndex, parents::soundFrame(m.game(), lang, false));
  EXPECT_TRUE(m.reported("parent_corner", R"({"general":{"actions":{"sounds":"sounds_off"}}})"));
  // Reads the stored value and not the running game's, with the corner still open. std::get<bool>
  // also holds the type fast: a setting stored as the number 0 would throw instead of passing for
  // false.
  EXPECT_EQ(std::get<bool>(*m.storedSetting("sound")), false) << "saved at once";
  // Sound on again: the click is heard, since sound is already on.
  m.clearPlays();
  m.press<parents::configSoundButton>();
  EXPECT_TRUE(m.progress().getBool("sound"));
  EXPECT_EQ(m.playCount("snd_button_click"), 1);
  EXPECT_TRUE(m.reported("parent_corner", R"({"general":{"actions":{"sounds":"sounds_on"}}})"));

  m.press<parents::configVibrationButton>();
  EXPECT_FALSE(m.progress().getBool("vibration"));
  EXPECT_EQ(vibration->imageIndex, parents::vibrationFrame(m.game(), lang, false));
  EXPECT_EQ(std::get<bool>(*m.storedSetting("vibration")), false);

  // The lock pressed twice: "1" again and its first picture.
  m.press<parents::obj_btn_unlock>();
  EXPECT_FALSE(m.session().lck);
  // The lock is not read from the progress like sound and vibration: the session holds it, and
  // storage has it under a key of its own as the text 0 or 1.
  EXPECT_EQ(m.t().storage().read("global.lck"), "0");
  EXPECT_EQ(lock->imageIndex, parents::lockFrame(m.game(), lang, false));
  m.press<parents::obj_btn_unlock>();
  EXPECT_EQ(m.t().storage().read("global.lck"), "1");
  EXPECT_EQ(lock->imageIndex, parents::lockFrame(m.game(), lang, true));

  // Tracing help, on until a parent turns it off; saved at once.
  auto* help = m.first<parents::configTracingHelpButton>();
  EXPECT_EQ(help->imageIndex, parents::tracingHelpFrame(m.game(), lang, true));
  m.press<parents::configTracingHelpButton>();
  EXPECT_FALSE(progress::tracingHelpOn(m.game()));
  EXPECT_EQ(help->imageIndex, parents::tracingHelpFrame(m.game(), lang, false));
  // The key says that help is off, so it is the reverse of the switch: help off is stored as true,
  // help on as false.
  EXPECT_EQ(std::get<bool>(*m.storedSetting(progress::kTracingHelpOffKey)), true) << "saved at once";
  m.press<parents::configTracingHelpButton>();
  EXPECT_TRUE(progress::tracingHelpOn(m.game()));
  EXPECT_EQ(std::get<bool>(*m.storedSetting(progress::kTracingHelpOffKey)), false);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsInEveryLanguage, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(Settings, TheVisitIsReportedOnEnteringAndLeaving) {
  CornerGame m(cornerOptions("en", 1));
  m.markEvents();
  m.enterCorner();
  EXPECT_TRUE(m.reported("parent_corner", R"({"first_session":"enter"})"));
  // The corner is left by a direct change of scene, with no back key, so the exit report cannot
  // depend on that key.
  m.game().gotoScene("newMainMenu");
  m.step(2);
  EXPECT_TRUE(m.reported("parent_corner", R"({"first_session":"exit"})"));
}

class RestartInEveryLanguage : public testing::TestWithParam<const char*> {};

// One press each leaves sound, vibration and lock off in the first game. The second game must then
// show that state in its session and progress, in what it plays and in the button pictures.
TEST_P(RestartInEveryLanguage, SwitchesFlippedAreFoundFlipped) {
  const std::string lang = GetParam();
  CornerGame first(cornerOptions(lang));
  first.enterCorner();
  first.press<parents::configSoundButton>();
  first.press<parents::configVibrationButton>();
  first.press<parents::obj_btn_unlock>();

  MenuOptions again = cornerOptions(lang);
  // The store callback would put prepared progress into the new game. Without it the switches'
  // state can come only from the files of the first game.
  again.store = nullptr;
  again.seedFrom = first.t().dir();
  CornerGame m(again);
  ASSERT_EQ(m.session().language, lang);
  EXPECT_FALSE(m.progress().getBool("sound"));
  EXPECT_FALSE(m.progress().getBool("vibration"));
  // Checked before the loop below, which relies on it. That loop counts letters from 0, as
  // letterOpen takes them, while the progress counts them from 1.
  EXPECT_FALSE(m.session().lck);
  // Lock off opens every letter of the alphabet.
  for (int k = 0; k < progress::storeAlphabetSize(m.game(), lang); ++k) EXPECT_TRUE(menu::letterOpen(m.game(), k)) << k;
  // Sound off silences the next scene: the menu greets no one, the review room says nothing.
  m.step(120);
  m.game().gotoScene("reviewRoom");
  m.step(240);
  // The list of plays is not cleared in this game, so an empty one covers the start, the 120 steps
  // before the review room and the 240 steps in it.
  EXPECT_EQ(m.played(), std::vector<std::string>{});
  m.enterCorner();
  EXPECT_EQ(m.first<parents::configSoundButton>()->imageIndex, parents::soundFrame(m.game(), lang, false));
  EXPECT_EQ(m.first<parents::configVibrationButton>()->imageIndex, parents::vibrationFrame(m.game(), lang, false));
  EXPECT_EQ(m.first<parents::obj_btn_unlock>()->imageIndex, parents::lockFrame(m.game(), lang, false));
}

INSTANTIATE_TEST_SUITE_P(Languages, RestartInEveryLanguage, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(ClearProgress, CancellingRemovesTheWindowItsLayerAndButtonsAndChangesNothing) {
  CornerGame m;
  // Clearing would turn letter 1 into JustUnlocked, so finding Completed at the end shows that
  // cancelling left it alone.
  m.progress().letter("en", 1)->status = progress::LetterStatus::Completed;
  m.enterCorner();
  m.pressBehindGate<parents::configClearProgressButton>();
  ASSERT_TRUE(m.first<parents::configClearProgressWindow>());
  EXPECT_EQ(m.count<menu::exitWindowBackground>(), 1);
  m.tap(300, 480);  // on the dim layer, beside the window
  m.step(10);
  ASSERT_TRUE(m.first<parents::configClearProgressWindow>()) << "only an answer closes it";
  EXPECT_EQ(m.count<menu::exitWindowBackground>(), 1);
  m.tapEntity(*m.first<parents::configClearProgressNo>());
  m.step(kSquash);
  EXPECT_FALSE(m.first<parents::configClearProgressWindow>());
  // Counts cannot be negative, so a sum of 0 means that the layer and both answer buttons are
  // gone. A layer left behind would still lie over the corner.
  EXPECT_EQ(m.count<menu::exitWindowBackground>() + m.count<parents::configClearProgressYes>() +
                m.count<parents::configClearProgressNo>(),
            0);
  EXPECT_EQ(m.progress().letter("en", 1)->status, progress::LetterStatus::Completed);
}

TEST(ClearProgress, TheBackKeyClosesTheWindowLikeNo) {
  CornerGame m;
  m.enterCorner();
  m.pressBehindGate<parents::configClearProgressButton>();
  m.back();
  m.step(4);
  EXPECT_FALSE(m.first<parents::configClearProgressWindow>());
  EXPECT_EQ(m.scene(), "pc_andr") << "the key closed the window, not the corner";
}

class ClearInEveryLanguage : public testing::TestWithParam<const char*> {};

// Fills all the alphabets, not just the one in use, and beside them sets values that clearing must
// keep. Both groups are checked in the running game, and part of them again after a restart.
TEST_P(ClearInEveryLanguage, YesEmptiesEveryAlphabetAndKeepsTheSettings) {
  const std::string lang = GetParam();
  CornerGame m(cornerOptions(lang));
  // This reference is used again after the clearing, so the progress has to be emptied in place,
  // at the same address.
  auto& p = m.progress();
  for (const std::string& code : progress::storeAlphabets(m.game())) {
    for (int n = 1; n <= 5; ++n) {
      auto* letter = p.letter(code, n);
      letter->status = progress::LetterStatus::Completed;
      // Earns the medal slots the map already holds, however many there are, without adding new
      // ones.
      for (auto& [slot, earned] : letter->medal) earned = 1;
    }
    p.set(std::string(code) + "_last_letter", 4);
  }
  p.set("vibration", false);
  p.set("test_solve_fail", 3);
  p.set("exit", -1);
  // Remembered here because the number of starts comes from the game's setup; the test only asks
  // that clearing leaves it as it was.
  const int starts = p.getInt("startCounter");
  m.enterCorner();
  m.press<parents::configSoundButton>();  // sound off
  m.press<parents::obj_btn_unlock>();     // lock off

  m.pressBehindGate<parents::configClearProgressButton>();
  m.tapEntity(*m.first<parents::configClearProgressYes>());
  m.step(kSquash);
  EXPECT_FALSE(m.first<parents::configClearProgressWindow>());
  for (const std::string& code : progress::storeAlphabets(m.game())) {
    SCOPED_TRACE(code);
    // Looked up afresh, since the letter pointers from the filling loop may not outlive the
    // clearing.
    const auto* alphabet = p.alphabet(code);
    ASSERT_TRUE(alphabet);
    // Cleared does not mean removed: the alphabet keeps its full number of letters. Letter 1 goes
    // back to JustUnlocked and the letters from 2 on to Locked, with no medals.
    EXPECT_EQ(static_cast<int>(alphabet->size()), progress::storeAlphabetSize(m.game(), code));
    for (const auto& [n, letter] : *alphabet) {
      EXPECT_EQ(letter.status, n == 1 ? progress::LetterStatus::JustUnlocked : progress::LetterStatus::Locked) << n;
      EXPECT_EQ(letter.medalCount(), 0) << n;
    }
    EXPECT_EQ(p.getInt(std::string(code) + "_last_letter"), 0);
  }
  // These values live in the same progress object as the last letters, so clearing has to choose
  // what it resets and cannot wipe the whole object.
  EXPECT_FALSE(p.getBool("sound"));
  EXPECT_FALSE(p.getBool("vibration"));
  EXPECT_FALSE(m.session().lck);
  EXPECT_EQ(p.getInt("test_solve_fail"), 3);
  EXPECT_EQ(p.getInt("exit"), -1) << "the rating answer stays";
  EXPECT_EQ(p.getInt("startCounter"), starts);

  // Saved: a restart finds every alphabet fresh.
  MenuOptions again = cornerOptions(lang);
  again.store = nullptr;
  again.seedFrom = m.t().dir();
  CornerGame restarted(again);
  // Letter 2 tells old from new: it was Completed before the clearing and is Locked after it.
  // Letter 1 would need a different expectation, being JustUnlocked.
  for (const std::string& code : progress::storeAlphabets(m.game()))
    EXPECT_EQ(restarted.progress().letter(code, 2)->status, progress::LetterStatus::Locked) << code;
  // The test set vibration in memory without a saving call of its own, so finding it off here
  // means that a later save wrote it along with the rest.
  EXPECT_FALSE(restarted.progress().getBool("vibration"));
  EXPECT_EQ(restarted.session().language, lang);
}

INSTANTIATE_TEST_SUITE_P(Languages, ClearInEveryLanguage, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace

namespace {

// Each progress button and each window it opens shows its own picture, in the language's frame.
TEST(Settings, EachProgressButtonAndItsWindowShowTheirOwnPictures) {
  CornerGame m;
  m.enterCorner();
  const std::pair<const engine::Entity*, const char*> buttons[] = {
      {m.first<parents::configClearProgressButton>(), art::kClearButton},
      {m.first<parents::configBackupButton>(), art::kBackupButton},
      {m.first<parents::configRestoreButton>(), art::kRestoreButton},
  };
  for (const auto& [button, picture] : buttons) {
    // Stops at a missing button or sprite, before the lines below follow the pointers.
    ASSERT_TRUE(button && button->sprite) << picture;
    EXPECT_EQ(button->sprite->name, picture);
    EXPECT_EQ(button->imageIndex, m.session().languageIndex) << picture;
  }
  // A backup comes first so that the restore button has something to restore.
  m.press<parents::configBackupButton>();
  m.step(200);  // the backup's notice goes
  m.pressBehindGate<parents::configRestoreButton>();
  const auto* restore = m.first<parents::configRestoreWindow>();
  ASSERT_TRUE(restore && restore->sprite);
  EXPECT_EQ(restore->sprite->name, art::kRestoreWindow);
  EXPECT_FALSE(m.first<parents::configClearProgressWindow>()) << "each window is a type of its own";

  // The restore window is still open in the first game, so the clear window is tried in a fresh
  // one, where the two cannot be confused.
  CornerGame other;
  other.enterCorner();
  other.pressBehindGate<parents::configClearProgressButton>();
  const auto* clear = other.first<parents::configClearProgressWindow>();
  ASSERT_TRUE(clear && clear->sprite);
  EXPECT_EQ(clear->sprite->name, art::kClearWindow);
  EXPECT_FALSE(other.first<parents::configRestoreWindow>());
}

// The steps that cannot be undone, each behind a fresh gate.
struct GuardedCase {
  const char* name;
  // Goes as far as the gate and no further, including what the step needs beforehand: for Restore
  // that is making a backup. It is called three times in one test, so it must work repeatedly.
  void (*press)(CornerGame&);
  // Tells whether the step's confirming window is open, which may be true only after the gate is
  // solved.
  bool (*windowUp)(CornerGame&);
};
void PrintTo(const GuardedCase& c, std::ostream* os) { *os << c.name; }

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// GuardedCase.
const GuardedCase kGuarded[] = {
    {"ClearProgress", [](CornerGame& m) { m.press<parents::configClearProgressButton>(); },
     [](CornerGame& m) { return m.first<parents::configClearProgressWindow>() != nullptr; }},
    {"Restore",
     [](CornerGame& m) {
       m.press<parents::configBackupButton>();
       m.step(200);  // the backup's notice goes
       m.press<parents::configRestoreButton>();
     },
     [](CornerGame& m) { return m.first<parents::configRestoreWindow>() != nullptr; }},
};

class BehindTheGate : public testing::TestWithParam<GuardedCase> {};

// Tries the gate three times in one game: closed by a tap, closed by the back key, then solved. A
// gate that remembered an earlier attempt would fail the later rounds.
TEST_P(BehindTheGate, AWrongAnswerOrTheBackKeyOpensNothingAndOnlyTheSumOpensTheWindow) {
  const GuardedCase c = GetParam();
  CornerGame m;
  m.enterCorner();
  m.progress().letter("en", 1)->status = progress::LetterStatus::Completed;
  // Drops what was heard on the way in, so the count of 1 below belongs to this gate.
  m.clearPlays();
  c.press(m);
  auto* gate = m.first<parents::obj_captcha>();
  ASSERT_TRUE(gate) << "the corner asks again";
  EXPECT_FALSE(c.windowUp(m));
  EXPECT_EQ(m.playCount("en_for_grown_ups"), 1);

  // A child tapping on: the switches below the gate do not answer, a wrong answer closes it.
  const bool lockBefore = m.session().lck;
  m.press<parents::obj_btn_unlock>();
  EXPECT_EQ(m.session().lck, lockBefore) << "the gate's catcher takes the tap";
  // Fetched again because the tap may already have closed the gate, and the old pointer must not
  // be followed then. In that case the wrong answer below is skipped.
  gate = m.first<parents::obj_captcha>();
  if (gate) {
    // Taps the first button whose value differs from the sum and stops there; the tap may change
    // the set of buttons being walked.
    for (auto* b : m.game().all<parents::obj_captBtn>())
      if (b->val != gate->res) {
        m.tapEntity(*b);
        break;
      }
    m.step(kSquash);
  }
  EXPECT_FALSE(m.first<parents::obj_captcha>());
  EXPECT_FALSE(c.windowUp(m));
  EXPECT_EQ(m.progress().letter("en", 1)->status, progress::LetterStatus::Completed);
  EXPECT_EQ(m.scene(), "pc_andr");

  c.press(m);
  m.back();
  m.step(kSquash);
  EXPECT_FALSE(m.first<parents::obj_captcha>());
  EXPECT_FALSE(c.windowUp(m));

  c.press(m);
  m.solveGate();
  EXPECT_TRUE(c.windowUp(m)) << "a solved gate opens the window";
  EXPECT_EQ(m.scene(), "pc_andr");
}

// The names become part of the test names, so they have to be plain letters and digits without
// spaces, and unique.
INSTANTIATE_TEST_SUITE_P(Steps, BehindTheGate, testing::ValuesIn(kGuarded),
                         [](const testing::TestParamInfo<GuardedCase>& info) { return std::string(info.param.name); });

}  // namespace
