// What the start reads ahead is what a first run's menu draws first, in every language, each a file.
#include <gtest/gtest.h>

#include "art/catalogue.h"
#include "core/progress_store.h"
#include "menu/start_pictures.h"
#include "tests/menu/menu_fixture.h"

namespace {

class StartPictures : public testing::TestWithParam<const char*> {};

TEST_P(StartPictures, AreDrawnOnTheFirstMenuFrameAndReadFromFiles) {
  const std::string device = GetParam();
  menu_test::MenuGame m({.deviceLanguage = device, .langChosen = false, .draw = true});
  m.step(2);
  ASSERT_EQ(m.scene(), "newMainMenu");
  const auto pictures = menu::startPictures(core::firstRunLanguage(device));
  ASSERT_FALSE(pictures.empty());
  for (const auto& [name, frame] : pictures) {
    const engine::Sprite* s = m.game().sprites().find(name);
    ASSERT_NE(s, nullptr) << name;
    ASSERT_LT(frame, s->frameCount()) << name;
    EXPECT_NE(s->frames[frame].texture, 0u) << name << " frame " << frame << " is not drawn";
    EXPECT_FALSE(art::Catalogue::fileOf(ABC_CONTENT_DIR, name, frame).empty()) << name << " " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, StartPictures, testing::Values("en", "es", "ru", "pt", "de"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
