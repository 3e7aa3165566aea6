// The settings switches' pictures: each language's pair of frames stands where its record puts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "art/catalogue.h"
#include "art/parents_art.h"
#include "core/language_records.h"
#include "tests/support/test_game.h"

namespace {

namespace fs = std::filesystem;

// A game that paints every picture and reads the records of a folder.
class SwitchGame {
 public:
  explicit SwitchGame(const std::string& languages = core::languageFolder("")) {
    auto& records = core::languageRecords(t_.game());
    // Starts from empty records, so the game knows only the languages of the folder loaded next.
    records = core::LanguageRecords();
    records.load(languages);
    t_->service<art::Catalogue>().install("");
    art::addParentsArt(t_.game());
  }
  const engine::Sprite& sprite(const char* name) {
    const engine::Sprite* s = t_->sprites().find(name);
    EXPECT_NE(s, nullptr) << name;
    // Frames may be read only when needed, so all are read here; otherwise the tests could compare
    // pictures that are still empty and find them equal.
    EXPECT_TRUE(s && s->readAllFrames()) << name;
    return *s;
  }

 private:
  testing_support::TestGame t_;
};

// A frame number outside the sprite throws instead of reading past the end.
const platform::Image& frame(const engine::Sprite& s, int n) { return s.frames.at(static_cast<std::size_t>(n)).image; }
// Exact equality, size first: two pictures with the same pixels in a row but other proportions are
// not the same.
bool same(const platform::Image& a, const platform::Image& b) {
  return a.w == b.w && a.h == b.h && a.pixels == b.pixels;
}

// The built-in records with Spanish and Russian trading their pairs on the lock card.
fs::path lockPairsTraded() {
  // Copies each record into a new folder and changes only the lock entry of two of them. The
  // number is the first frame of a language's pair, so 2 means frames 2 and 3.
  const fs::path dir = testing_support::freshDirectory("languages_traded");
  const std::map<std::string, int> lockFrame = {{"es", 2}, {"ru", 4}};
  for (const auto& entry : fs::directory_iterator(core::languageFolder(""))) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    auto j = nlohmann::json::parse(in);
    // The file name without its ending is the language code, so es.json is looked up as es.
    // Records not in the map are written back with the same content.
    const auto traded = lockFrame.find(entry.path().stem().string());
    if (traded != lockFrame.end()) j["frames"]["lock"] = traded->second;
    std::ofstream(dir / entry.path().filename()) << j.dump();
  }
  return dir;
}

TEST(SettingsArt, EachLanguagesPairOfFramesStandsWhereItsRecordPutsIt) {
  // The sprites below are references into these two games, so both have to live to the end of the
  // test.
  SwitchGame shipped, traded(lockPairsTraded().string());
  const engine::Sprite& lock = shipped.sprite(art::kLockSwitch);
  const engine::Sprite& tradedLock = traded.sprite(art::kLockSwitch);
  ASSERT_EQ(lock.frameCount(), 8) << "a pair for each of the four languages";
  ASSERT_EQ(tradedLock.frameCount(), 8);
  // If the two languages' frames looked alike, the comparisons below would pass even when the
  // records were ignored.
  ASSERT_FALSE(same(frame(lock, 2), frame(lock, 4))) << "the languages' labels tell their frames apart";
  struct Case {
    int shippedFrame, tradedFrame;
  } cases[] = {{0, 0}, {1, 1}, {2, 4}, {3, 5}, {4, 2}, {5, 3}, {6, 6}, {7, 7}};
  // Both frames of a pair move together: shipped frames 2 and 3 turn up at 4 and 5 and the other
  // way round, while the pairs at 0 and 6 stay where they are.
  for (const Case& c : cases)
    EXPECT_TRUE(same(frame(lock, c.shippedFrame), frame(tradedLock, c.tradedFrame)))
        << "frame " << c.shippedFrame << " is frame " << c.tradedFrame << " once the pairs are traded";
  // The traded records differ only in the lock entry, so the sound card shows that each card
  // follows its own number.
  const engine::Sprite& sound = shipped.sprite(art::kSoundSwitch);
  const engine::Sprite& tradedSound = traded.sprite(art::kSoundSwitch);
  ASSERT_EQ(tradedSound.frameCount(), sound.frameCount());
  for (int n = 0; n < sound.frameCount(); ++n)
    EXPECT_TRUE(same(frame(sound, n), frame(tradedSound, n))) << "the sound card keeps its order, frame " << n;
}

// A language sharing another's pair (the made-up fifth one shares English's) leaves it to the first.
TEST(SettingsArt, APairTwoLanguagesShareShowsTheFirst) {
  const fs::path dir = testing_support::freshDirectory("languages_five");
  for (const auto& entry : fs::directory_iterator(core::languageFolder("")))
    fs::copy_file(entry.path(), dir / entry.path().filename());
  // Added to a full copy of the built-in records, so the fifth language is the only difference
  // between the two games.
  fs::copy_file(fs::path(ABC_SOURCE_DIR) / "tests/fixtures/fifth_language/zz.json", dir / "zz.json");
  SwitchGame shipped, five(dir.string());
  for (const char* name : {art::kLockSwitch, art::kSoundSwitch}) {
    const engine::Sprite& a = shipped.sprite(name);
    const engine::Sprite& b = five.sprite(name);
    // A shared pair must add no frames. The equal counts also let the loop below use one index for
    // both sprites.
    ASSERT_EQ(b.frameCount(), a.frameCount()) << name;
    for (int n = 0; n < a.frameCount(); ++n) EXPECT_TRUE(same(frame(a, n), frame(b, n))) << name << " frame " << n;
  }
}

}  // namespace
