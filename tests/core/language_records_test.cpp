// The language records: the four built-in ones as the game reads them, and records that are refused
// whole, each with the reason it gives.
#include "core/language_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/test_game.h"

namespace {

using nlohmann::json;

// Tests how language records are parsed, loaded from folders and looked up, and how device texts
// stand in where a language has no record. This function returns a small valid record of two
// letters, and most tests start from a copy of it: one value is spoiled to provoke a refusal, or
// code and frame are changed to make a second record. Parsing reports its reason through an error
// string, whereas loading a folder collects refusals in problems() and keeps the records that
// passed. Changing this record can shift many expectations, such as the letter bounds of 1 to 2.
json goodRecord() {
  return json::parse(R"({"code": "zz", "frame": 9, "name": "Zedish", "badge": "ZZ",
    "letters": [{"upper": "A", "lower": "a", "art": "en 1", "sound": "zz_a"},
                {"upper": "B", "lower": "b", "art": ["en 2", "ru 3"], "sound": "zz_b", "pictures": 2}],
    "exclusions": {"1": [2]}, "pictureSet": true, "pictureNames": ["spr_picture_zz_odd"],
    "frames": {"settings": 2, "lock": 4}})");
}

TEST(LanguageRecords, TheBuiltInOnesAreReadInFrameOrder) {
  testing_support::TestGame t;
  const core::LanguageRecords& records = core::languageRecords(t.game());
  const auto& all = records.all();
  // Besides the order, this fixes the count at four, which keeps the index into expect below in
  // range.
  ASSERT_EQ(records.codes(), (std::vector<std::string>{"en", "es", "ru", "pt"}));
  EXPECT_EQ(records.problems(), std::vector<std::string>{});
  struct Expect {
    int size, pictures;
  } expect[] = {{26, 76}, {27, 76}, {33, 99}, {23, 69}};
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].frame, static_cast<int>(i)) << all[i].code;
    EXPECT_EQ(all[i].size(), expect[i].size) << all[i].code;
    // Sums the pictures over the alphabet: ru has three for each letter, 33 * 3 = 99, while en has
    // 76 rather than 26 * 3 = 78, so some of its letters have fewer.
    int pictures = 0;
    for (const auto& l : all[i].letters) pictures += l.pictures;
    EXPECT_EQ(pictures, expect[i].pictures) << all[i].code;
    EXPECT_TRUE(all[i].pictureSet) << all[i].code;
  }
  EXPECT_EQ(records.find("pt")->pictureNames, std::vector<std::string>{"spr_picture_pt_8"});
  const auto ru = records.find("ru")->promptSounds();
  // Compared as sets, so neither the order nor a repeated sound matters.
  EXPECT_EQ(std::set<std::string>(ru.begin(), ru.end()),
            (std::set<std::string>{"snd_ru_tv_znak", "snd_ru_bukva_Y", "snd_ru_mgk_znak", "ru_ugadai_tv_znak",
                                   "ru_ugadai_bukva_Y", "ru_ugadai_mgk_znak"}));
  EXPECT_EQ(records.find("ru")->letter(29)->prompts.at("guess_the_picture_that_starts"), "ru_ugadai_bukva_Y");
  EXPECT_TRUE(records.find("en")->promptSounds().empty());
}

// Each game reads its own records: one that reads a folder more sees its language, another does not.
TEST(LanguageRecords, TwoGamesInOneProcessEachSeeTheirOwn) {
  const auto extra = testing_support::freshDirectory("languages_extra");
  std::ofstream(extra / "zz.json") << goodRecord().dump();
  testing_support::TestGame one, two;
  // Loading adds to the records of this one game; the checks below would fail if the records were
  // shared by the process.
  core::languageRecords(one.game()).load(extra.string());
  ASSERT_NE(core::languageRecord(one.game(), "zz"), nullptr);
  EXPECT_EQ(core::languageRecord(two.game(), "zz"), nullptr);
  EXPECT_EQ(core::languageRecords(two.game()).codes(), (std::vector<std::string>{"en", "es", "ru", "pt"}));
  // Made after the load, to show that loading does not change what later games start with.
  testing_support::TestGame three;
  EXPECT_EQ(core::languageRecord(three.game(), "zz"), nullptr) << "nor does a game made after it";
}

TEST(LanguageRecords, AGoodRecordReadsWhole) {
  std::string error;
  const auto r = core::parseLanguageRecord(goodRecord(), error);
  ASSERT_TRUE(r) << error;
  ASSERT_EQ(r->size(), 2);
  // A list in "art" gives the upper-case picture first and the lower-case one second: "en 2", then
  // "ru 3". Letter 1 uses the single text form.
  EXPECT_EQ(r->letter(2)->upperArt.set, "en");
  EXPECT_EQ(r->letter(2)->lowerArt.set, "ru");
  EXPECT_EQ(r->letter(2)->lowerArt.number, 3);
  EXPECT_EQ(r->letter(2)->pictures, 2);
  EXPECT_EQ(r->letter(1)->pictures, 3) << "three pictures unless the record says otherwise";
  // The key is the text "1" in JSON and the number 1 once parsed.
  EXPECT_EQ(r->exclusions.at(1), std::vector<int>{2});
  EXPECT_TRUE(r->letter(1)->prompts.empty());
  EXPECT_TRUE(r->pictureSet);
  EXPECT_EQ(r->pictureNames, std::vector<std::string>{"spr_picture_zz_odd"});
  // Letters are numbered from 1, so 0 and 3 both fall outside this two-letter alphabet and give
  // null.
  EXPECT_EQ(r->letter(0), nullptr);
  EXPECT_EQ(r->letter(3), nullptr);
}

// One way to spoil the good record. Everything else in the record stays valid, so the refusal can
// come only from the value put in at the pointer.
struct Slip {
  const char* name;
  const char* pointer;  // where in the good record the slip goes
  json value;
  const char* reason;   // what the refusal says
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Slip.
// It makes failures show the slip's name instead of its raw bytes.
void PrintTo(const Slip& s, std::ostream* os) { *os << s.name; }

// A letter's prompts said its own way, this many.
json prompts(int count) {
  // Made an object explicitly, because a default json is null and would stay so for a count of 0.
  json p = json::object();
  // Each id differs and each sound is valid, so with nine of them only the number is wrong.
  for (int i = 0; i < count; ++i) p["prompt_" + std::to_string(i)] = "zz_a";
  return p;
}

class RecordSlip : public testing::TestWithParam<Slip> {};

TEST_P(RecordSlip, IsRefusedWholeSayingWhy) {
  json j = goodRecord();
  // Indexing by pointer adds a last member that is missing, which is how slips reach "prompts" and
  // "guessUpper", absent from the good record. Pointers count letters from 0 but the messages from
  // 1, so /letters/1/art is reported as letter 2.
  j[json::json_pointer(GetParam().pointer)] = GetParam().value;
  std::string error;
  EXPECT_FALSE(core::parseLanguageRecord(j, error));
  // The reason is only a part of the message, so the wording around it may change without breaking
  // the test.
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The last argument turns each slip's name into a test name, so names must be unique and hold only
// letters, digits and underscores. Several values sit just past a limit: nine prompts where 8 are
// allowed, and four pictures where 3 are.
INSTANTIATE_TEST_SUITE_P(
    Slips, RecordSlip,
    testing::Values(
        Slip{"code_with_capitals", "/code", "ZZ", "not two or three lower-case letters"},
        Slip{"code_with_a_slash", "/code", "../x", "not two or three lower-case letters"},
        Slip{"frame_out_of_range", "/frame", 99, "\"frame\" is not a whole number"},
        Slip{"name_not_a_text", "/name", 5, "\"name\" is not a text"},
        Slip{"no_letters", "/letters", json::array(), "\"letters\" is not a list"},
        Slip{"letter_without_upper", "/letters/0", json{{"lower", "a"}, {"art", "en 1"}}, "letter 1: no \"upper\""},
        Slip{"art_without_number", "/letters/1/art", "en", "letter 2: art \"en\" is not"},
        Slip{"art_number_too_large", "/letters/0/art", "en 999", "has no number from 1"},
        Slip{"four_pictures", "/letters/0/pictures", 4, "\"pictures\" is not a whole number from 1 to 3"},
        Slip{"long_sound_name", "/letters/0/sound", std::string(200, 'a'), "longer than"},
        Slip{"exclusion_outside_alphabet", "/exclusions", json{{"7", json::array({1})}}, "\"7\" is not a letter"},
        Slip{"excluded_letter_outside_alphabet", "/exclusions", json{{"1", json::array({5})}},
             "is not a whole number from 1 to 2"},
        Slip{"scale_not_a_pair", "/letters/0/guessUpper", json{{"scale", json::array({1})}}, "scale is not a pair"},
        Slip{"prompt_sound_not_a_text", "/letters/0/prompts", json{{"repeat_after_me", 3}},
             "prompt \"repeat_after_me\" is not an id"},
        Slip{"prompt_sound_a_path", "/letters/0/prompts", json{{"repeat_after_me", "../zz_a"}}, "is not an id"},
        Slip{"prompt_id_with_spaces", "/letters/0/prompts", json{{"repeat after me", "zz_a"}}, "is not an id"},
        Slip{"too_many_prompts", "/letters/0/prompts", prompts(9), "\"prompts\" is not an object of at most 8"},
        Slip{"picture_name_not_a_text", "/pictureNames", json::array({1}), "\"pictureNames\" holds"},
        Slip{"picture_name_too_long", "/pictureNames", json::array({std::string(65, 'a')}), "\"pictureNames\" holds"},
        Slip{"picture_set_not_a_flag", "/pictureSet", "yes", "\"pictureSet\" is not true or false"},
        Slip{"settings_pair_odd", "/frames/settings", 3, "\"settings\" is not the first frame of a pair"},
        Slip{"lock_pair_odd", "/frames/lock", 1, "\"lock\" is not the first frame of a pair"}),
    [](const testing::TestParamInfo<Slip>& info) { return std::string(info.param.name); });

// GoogleTest builds a new fixture object for each test, so each one starts with its own fresh
// folder.
class RecordFolder : public testing::Test {
 protected:
  std::filesystem::path dir = testing_support::freshDirectory("languages");
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // any load reads it.
  void write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
};

TEST_F(RecordFolder, ABadRecordIsRefusedAndTheOthersKept) {
  json other = goodRecord();
  // Both values must differ from zz's, as a repeated code or frame would be refused. Frame 8 also
  // puts yy before zz, which has 9.
  other["code"] = "yy", other["frame"] = 8;
  write("zz.json", goodRecord().dump());
  write("yy.json", other.dump());
  write("xx.json", "{\"code\": ");
  // Well-formed JSON, but 300 nested lists and no record.
  write("ww.json", std::string(300, '[') + std::string(300, ']'));
  json wrongName = goodRecord();
  // The record itself is valid; it is refused because its code, vv, does not match the file name
  // uu.json.
  wrongName["code"] = "vv", wrongName["frame"] = 7;
  write("uu.json", wrongName.dump());
  // A folder named like a record must be reported as a problem too, not passed over or allowed to
  // stop the load.
  std::filesystem::create_directory(dir / "tt.json");
  // Records made on their own start empty, without the built-in languages, so codes() lists only
  // what this folder gave.
  core::LanguageRecords records;
  records.load(dir.string());
  EXPECT_EQ(records.codes(), (std::vector<std::string>{"yy", "zz"})) << "in frame order";
  ASSERT_EQ(records.problems().size(), 4u) << testing::PrintToString(records.problems());
  const std::string all = testing::PrintToString(records.problems());
  for (const char* file : {"xx.json", "ww.json", "uu.json", "tt.json"})
    EXPECT_NE(all.find(std::string("language record ") + file + " refused"), std::string::npos) << file;
}

TEST_F(RecordFolder, ASecondRecordOfACodeOrFrameIsRefused) {
  write("zz.json", goodRecord().dump());
  core::LanguageRecords records;
  records.load(dir.string());
  json sameFrame = goodRecord();
  // Keeps frame 9, so yy clashes with zz by frame alone, while the second zz.json repeats the
  // code.
  sameFrame["code"] = "yy";
  const auto second = testing_support::freshDirectory("languages_more");
  std::ofstream(second / "zz.json") << goodRecord().dump();
  std::ofstream(second / "yy.json") << sameFrame.dump();
  // A second load adds to the first instead of replacing it, which is why both files in this
  // folder clash.
  records.load(second.string());
  EXPECT_EQ(records.codes(), std::vector<std::string>{"zz"});
  EXPECT_EQ(records.problems().size(), 2u);
  EXPECT_EQ(records.find("zz")->folder, dir.string()) << "the first record read stays";
}

// The device texts beside the records: a record's text wins, a language without a record reads its
// own, and a file with anything wrong in it is refused whole.
TEST_F(RecordFolder, DeviceTextsAnswerForLanguagesWithoutARecord) {
  json record = goodRecord();
  record["texts"] = {{"age.ok", "Zok"}};
  write("zz.json", record.dump());
  // zz has a text here as well, so the look-up below shows that the record's own text wins.
  write(core::kDeviceTextsFile, R"({"zz": {"age.ok": "not this"}, "de": {"age.ok": "OK", "loading.word": "lädt"}})");
  core::LanguageRecords records;
  records.load(dir.string());
  EXPECT_EQ(records.problems(), std::vector<std::string>{});
  EXPECT_EQ(records.codes(), std::vector<std::string>{"zz"}) << "the device texts are no record";
  struct Case {
    const char *code, *key, *text;
  } cases[] = {{"zz", "age.ok", "Zok"}, {"de", "loading.word", "lädt"}, {"de", "age.cancel", nullptr},
               {"fr", "age.ok", nullptr}};
  for (const Case& c : cases) {
    // A null pointer means there is no text, as for a missing key (age.cancel in de) or an unknown
    // language (fr).
    const std::string* text = records.text(c.code, c.key);
    // Null is turned into "(none)" on both sides, so a missing text can be compared and printed
    // like any other.
    EXPECT_EQ(text ? *text : "(none)", c.text ? c.text : "(none)") << c.code << " " << c.key;
  }
}

TEST(DeviceTexts, AreRefusedWholeSayingWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {R"([1])", "not an object"},
      {R"({"DE": {"age.ok": "OK"}})", "lower-case letters"},
      {R"({"de": {"age.ok": 3}})", "is not a text"},
      {R"({"de": ["OK"]})", "is not an object"},
  };
  // Each text is valid JSON, so the parse call itself does not throw and the refusal comes from
  // the check of its shape.
  for (const auto& [text, why] : cases) {
    std::string error;
    EXPECT_FALSE(core::parseDeviceTexts(json::parse(text), error)) << text;
    EXPECT_NE(error.find(why), std::string::npos) << text << " said: " << error;
  }
  std::string error;
  // Nested pairs whose first item is a string become JSON objects, so this is a language holding
  // one key with an overlong text.
  json tooLong = {{"de", {{"age.request", std::string(513, 'a')}}}};
  EXPECT_FALSE(core::parseDeviceTexts(tooLong, error)) << "a text over its bound";
}

}  // namespace
