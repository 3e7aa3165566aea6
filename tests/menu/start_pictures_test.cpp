// What the start reads ahead is what a first run's menu draws first, in every language, each a file;
// what the course's scenes read ahead for the one that follows is what that one shows first.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/catalogue.h"
#include "learn/go_to_learn_and_trace.h"
#include "menu/start_pictures.h"
#include "platform/sdl/sdl_renderer.h"
#include "progress/progress_store.h"
#include "tests/menu/menu_fixture.h"

namespace {

class StartPictures : public testing::TestWithParam<const char*> {};

// A first run's menu opens its language list a moment after its first frame, while the menu still
// moves (its badge grows); by then the frames of the sprites made already (the pills) are on the
// renderer, and by the frame the list is drawn, every picture named is.
TEST_P(StartPictures, AreDrawnAsAFirstRunsMenuOpensAndReadFromFiles) {
  const std::string device = GetParam();
  menu_test::MenuGame m({.deviceLanguage = device, .langChosen = false, .draw = true});
  m.step(2);
  ASSERT_EQ(m.scene(), "newMainMenu");
  const auto pictures = menu::startPictures(core::languageRecords(m.game()),
                                            progress::firstRunLanguage(core::languageRecords(m.game()), device), true);
  ASSERT_FALSE(pictures.empty());
  auto onRenderer = [&m](const engine::Picture& p) {
    const engine::Sprite* s = m.game().sprites().made(p.name);
    return s && p.frame < s->frameCount() && s->frames[p.frame].texture != 0;
  };
  std::vector<std::string> missingBeforeOpening;
  for (int k = 0; k < 30 && !core::session(m.game()).isLanguageMenuOpen; ++k) {
    missingBeforeOpening.clear();
    for (const auto& p : pictures)
      if (m.game().sprites().made(p.name) && !onRenderer(p))
        missingBeforeOpening.push_back(p.name + " " + std::to_string(p.frame));
    m.step();
  }
  ASSERT_TRUE(core::session(m.game()).isLanguageMenuOpen);
  EXPECT_TRUE(missingBeforeOpening.empty()) << missingBeforeOpening.front();
  for (const auto& p : pictures) {
    const engine::Sprite* s = m.game().sprites().find(p.name);
    ASSERT_NE(s, nullptr) << p.name;
    ASSERT_LT(p.frame, s->frameCount()) << p.name;
    EXPECT_TRUE(onRenderer(p)) << p.name << " frame " << p.frame << " is not drawn";
    EXPECT_FALSE(art::Catalogue::fileOf(ABC_CONTENT_DIR, p.name, p.frame).empty()) << p.name << " " << p.frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, StartPictures, testing::Values("en", "es", "ru", "pt", "de"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

namespace {

bool held(engine::Game& g, const engine::Picture& p) {
  const engine::Sprite* s = g.sprites().made(p.name);
  if (!s || p.frame >= s->frameCount()) return false;
  const auto& f = s->frames[p.frame];
  return !f.image.pixels.empty() || f.texture != 0;
}

std::vector<engine::Picture> firstPictures(engine::Game& g, const std::string& scene) {
  const engine::SceneDef* def = g.sceneDef(scene);
  return def && def->firstPictures ? def->firstPictures(g) : std::vector<engine::Picture>{};
}

void stepInto(menu_test::MenuGame& m, const std::string& scene) {
  for (int k = 0; k < 120 && m.game().sceneName() != scene; ++k) m.step();
  ASSERT_EQ(m.game().sceneName(), scene);
  m.step();  // its first frame
}

// While the menu plays, stage one's pictures are read ahead; while stage one plays, the tracing's,
// and in frames that draw nothing they are made ready to draw (the tracing's letters painted).
// What a scene names as its first pictures is held once its first frame is drawn (a renamed
// picture would be read for nothing), and nothing read ahead for it is left over.
TEST(ReadAhead, EachCourseSceneFindsItsFirstPicturesReadWhileTheSceneBeforeItPlays) {
  menu_test::MenuGame m({.draw = true});
  engine::Game& g = m.game();
  auto* renderer = dynamic_cast<platform::sdl::SdlRenderer*>(&g.renderer());
  ASSERT_NE(renderer, nullptr);
  m.step(2);
  ASSERT_EQ(g.sceneName(), "newMainMenu");
  std::size_t files = 0;
  for (const auto& p : firstPictures(g, "learnAndTraceFirstStage"))
    files += !held(g, p) && !art::Catalogue::fileOf(ABC_CONTENT_DIR, p.name, p.frame).empty();
  EXPECT_GE(files, 3u) << "the backdrop, the letter and its pictures are files";
  EXPECT_EQ(renderer->readAheadHeld(), files);

  m.tap(512, 380);  // the centred card, A
  stepInto(m, "learnAndTraceFirstStage");
  for (const auto& p : firstPictures(g, "learnAndTraceFirstStage")) EXPECT_TRUE(held(g, p)) << p.name;
  const auto tracing = firstPictures(g, "room_trace_letter");
  ASSERT_EQ(tracing.size(), 3u) << "the board, the letter's groove and outline";
  for (const auto& p : tracing) EXPECT_FALSE(held(g, p)) << p.name;
  EXPECT_EQ(renderer->readAheadHeld(), 1u) << "only the board is left, read for the tracing (a file)";
  auto allHeld = [&] { return std::all_of(tracing.begin(), tracing.end(), [&](const auto& p) { return held(g, p); }); };
  for (int k = 0; k < 3000 && !allHeld(); ++k) m.step();  // the board may still be being read
  EXPECT_TRUE(allHeld()) << "made ready while stage one plays";
  EXPECT_EQ(g.sceneName(), "learnAndTraceFirstStage");

  learn::goToLearnAndTraceSecondRoom(g, learn::nextTracingUppercase(g));
  stepInto(m, "room_trace_letter");
  for (const auto& p : firstPictures(g, "room_trace_letter")) EXPECT_TRUE(held(g, p)) << p.name;
  EXPECT_EQ(renderer->readAheadHeld(), 0u);
}

}  // namespace
