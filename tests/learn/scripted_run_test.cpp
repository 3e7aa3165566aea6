// The built game played as a child would on its first day: choose English, open A in the carousel,
// watch stage one and press the next button, which opens the tracing. The letter's medal is on disk
// and the events file tells the story.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "progress/protected_map.h"
#include "tests/support/test_game.h"

namespace {

namespace fsys = std::filesystem;

std::string readBytes(const fsys::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ScriptedRun, AFirstDayWithTheLetterA) {
  const auto dir = testing_support::freshDirectory("run");
  std::ofstream(dir / "remote.json") << R"({"enable_metrica":["en","first_session_en","first_session"]})";
  {
    std::ofstream script(dir / "script.txt");
    script << "40 tap 280 46\n";    // English in the language list of the first start
    script << "130 tap 512 380\n";  // the centred card, A
    // The next button shows once the stage has spoken; until then taps on its corner do nothing.
    for (int f = 300; f <= 2600; f += 40) script << f << " tap 884 436\n";
  }
  std::string errors;
  ASSERT_EQ(testing_support::runBinary("--headless --fast --frames 2700 --data-dir " + (dir / "data").string() +
                                           " --script " + (dir / "script.txt").string() + " --events " +
                                           (dir / "events.jsonl").string() + " --remote-config " +
                                           (dir / "remote.json").string() + " --log " + (dir / "log.txt").string(),
                                       &errors),
            0)
      << errors;

  const auto medals = progress::decodeProtectedMap(readBytes(dir / "data" / "en_medals_1.bin"));
  ASSERT_TRUE(medals);
  for (int slot = 1; slot <= 10; ++slot)
    EXPECT_EQ(std::get<int>(medals->at(std::to_string(slot))), slot == 1 ? 1 : 0) << "slot " << slot;
  const auto letter = progress::decodeProtectedMap(readBytes(dir / "data" / "en_1.bin"));
  ASSERT_TRUE(letter);
  EXPECT_EQ(std::get<int>(letter->at("status")), 3) << "in progress";

  std::vector<std::string> events;
  std::ifstream in(dir / "events.jsonl");
  for (std::string line; std::getline(in, line);) {
    const auto e = nlohmann::json::parse(line);
    events.push_back(e["name"].get<std::string>() + " " + e.value("attributes", std::string()));
  }
  EXPECT_EQ(events, (std::vector<std::string>{
                        R"(first_session {"main_menu":{"exit":{"en":"Aa"}}})",
                        R"(first_session_en {"Aa":{"introduce_letter":"enter"}})",
                        R"(en {"Aa":{"introduce_letter":"enter"}})",
                        R"(first_session_en {"Aa":{"introduce_letter":{"exit":"success"}}})",
                        R"(en {"Aa":{"introduce_letter":{"exit":"success"}}})",
                        R"(first_session_en {"Aa":{"draw_letter":"enter"}})",
                        R"(en {"Aa":{"draw_letter":"enter"}})",
                    }));
}

}  // namespace
