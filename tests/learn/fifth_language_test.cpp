// A language the game has never seen, added from a folder of data alone (its record and its content
// table in tests/fixtures/fifth_language), plays stage one of its first letter like a built-in one.
#include <filesystem>

#include "audio/sound_playback.h"
#include "content/alphabet.h"
#include "content/content_tables.h"
#include "content/pictures.h"
#include "content/table_check.h"
#include "core/language_records.h"
#include "learn/go_to_learn_and_trace.h"
#include "learn/learn_and_trace_next_button.h"
#include "learn/stage_one/learn_and_trace_first_stage_letter.h"
#include "learn/stage_one/learn_and_trace_picture.h"
#include "tests/learn/course_fixture.h"

namespace {

using learn_testing::CourseGame;
using learn_testing::CourseOptions;

const std::string kFolder = std::string(ABC_SOURCE_DIR) + "/tests/fixtures/fifth_language";

// Each game reads its own records: the one of a test reads the fixture's folder besides the built-in ones.
class FifthLanguage : public testing::Test {
 protected:
  // The fields left out keep their defaults. CourseGame's constructor loads the folder first and
  // sets "zz" as the game's and the session's language afterwards, so both must be given together.
  // Designated initialisers have to follow the order in which CourseOptions declares its fields.
  CourseOptions zedish() { return CourseOptions{.language = "zz", .languageFolder = kFolder}; }
  void expectRead(CourseGame& c) {
    ASSERT_NE(core::languageRecord(c.game(), "zz"), nullptr)
        << "refused: " << testing::PrintToString(core::languageRecords(c.game()).problems());
  }
};

TEST_F(FifthLanguage, ItsRecordAndTableAreReadAndCheckedWithTheBuiltInOnes) {
  CourseGame c(zedish());
  expectRead(c);
  auto& tables = c->service<content::ContentTables>();
  // The constructor has already loaded the zz record, so the tables are read here with that
  // language known.
  tables.load(tables.dir());
  EXPECT_EQ(tables.problems(), std::vector<std::string>{});
  EXPECT_EQ(tables.table("zz").words.size(), 5u);
  EXPECT_TRUE(content::isBuiltIn(c.game(), "zz"));
  EXPECT_EQ(content::getAlphabetSize(c.game(), "zz"), 3);
  EXPECT_EQ(content::getLetterEvent(c.game(), "zz", 2), "Ee");
  // Letter numbers belong to each alphabet: Ee is letter 2 of zz but borrows the English drawing,
  // where E is number 5.
  EXPECT_EQ(content::getLetter(c.game(), "zz", 2, true, content::kOutline), "spr_letter_en_5_uppercase_outline");
  EXPECT_EQ(content::getLetterPicturesNumber(c.game(), "zz", 2), 1);
  const core::LanguageRecords& records = core::languageRecords(c.game());
  EXPECT_TRUE(content::isPictureSpriteName(records, "spr_picture_en_1_1")) << "it borrows the English pictures";
  EXPECT_FALSE(content::isPictureSpriteName(records, "spr_picture_zz_1_1")) << "it has no picture set of its own";
  EXPECT_EQ(progress::storeAlphabetSize(c.game(), "zz"), 3)
      << "the store keeps its progress like any built-in alphabet's";
}

TEST_F(FifthLanguage, StageOneOfItsFirstLetterShowsSaysAndRewardsIt) {
  CourseGame c(zedish());
  expectRead(c);
  // The sounds must be written before the stage asks for them, since a missing one lasts a single
  // frame. At 60 frames a second, 30 frames make half a second.
  for (const char* prompt : {"this_picture_starts_with", "repeat_after_me", "youve_learned_the_letter", "take_your_candy"})
    c.sound(std::string("zz_") + prompt, 30);
  c.sound("zz_a", 20);
  for (const char* word : {"zz_apple", "zz_ant", "zz_airplane"}) c.sound(word, 30);
  ASSERT_EQ(c.medals(1), 0);

  // The index passed here counts from 0, while medals and picture lookups count letters from 1, so
  // 0 opens letter 1.
  learn::goToLearnAndTrace(c.game(), 0);
  // The predicate is first tried before any frame has run, when the stage and its button do not
  // exist yet, hence the null test. With the pauses first_stage_test.cpp checks and these sound
  // lengths, the button is due after roughly 730 frames, well inside the limit of 3000.
  const int frames = c.stepUntil([&] {
    auto* next = c->first<learn::learnAndTraceNextButton>();
    return next && next->visible;
  }, 3000);
  ASSERT_GE(frames, 0) << "stage one never handed over to the next button";

  ASSERT_EQ(c->sceneName(), "learnAndTraceFirstStage");
  const auto* letter = c->first<learn::learnAndTraceFirstStageLetter>();
  ASSERT_NE(letter, nullptr);
  ASSERT_NE(letter->sprite, nullptr);
  EXPECT_EQ(letter->sprite->name, "spr_letters_zz");
  EXPECT_EQ(letter->imageIndex, 0) << "the letter shown is its A";
  EXPECT_EQ(letter->sprite->frameCount(), 3) << "one sticker per letter of its record";
  int pictures = 0;
  c->each<learn::learnAndTracePicture>([&](learn::learnAndTracePicture& p) { pictures += p.hasPicture(); });
  EXPECT_EQ(pictures, 3);
  // Slots count from 1, and the names keep the English letter's number: slot 2 gives
  // spr_picture_en_1_2.
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_EQ(content::getPictureSprite(c.game(), "zz", 1, slot), "spr_picture_en_1_" + std::to_string(slot));
  EXPECT_GE(c.timesPlayed("zz_a"), 2) << "its name is said, then said again with the praise";
  // Nothing is tapped in this test, so a word can be heard only from the showing itself, once per
  // picture.
  for (const char* word : {"zz_apple", "zz_ant", "zz_airplane"}) EXPECT_EQ(c.timesPlayed(word), 1) << word;
  EXPECT_EQ(c.timesPlayed("zz_take_your_candy"), 1);
  EXPECT_EQ(c.medals(1), 1) << "the first medal is earned";
}

// A prompt a letter's record replaces is said in its own words; the other letters say the common one.
TEST_F(FifthLanguage, ALetterWithAPromptOfItsOwnSaysItInItsPlace) {
  CourseGame c(zedish());
  expectRead(c);
  c.sound("zz_this_picture_starts_with", 30);
  c.sound("zz_o_is_inside", 30);
  // Letter 3 goes first, so letters 1 and 2 also show that its own prompt does not linger once the
  // current letter changes.
  const std::pair<int, const char*> cases[] = {
      {3, "zz_o_is_inside"}, {1, "zz_this_picture_starts_with"}, {2, "zz_this_picture_starts_with"}};
  for (const auto& [letter, said] : cases) {
    c.session().currentLetter = letter;
    c.clearPlays();
    // The prompt is asked for by its bare name; the session's language and current letter decide
    // which recording plays.
    EXPECT_GT(audio::playSound(c.game(), "this_picture_starts_with"), 0) << letter;
    EXPECT_EQ(c.played(), std::vector<std::string>{said}) << letter;
    // The prompts last 30 frames, which leaves 10 to spare; a longer prompt above needs a longer
    // wait here.
    c.step(40);  // said to its end before the next
  }
}

}  // namespace
