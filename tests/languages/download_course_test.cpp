// A parent adds French from the project's own content server tree, served on loopback in the
// test's loop: the bar fills, the menu speaks French, and stage one of A plays French prompts and
// stores its medal. A server killed half-way costs only the missing files. And the same tree
// through scripts/serve's nginx, as a parent starts it.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/language_state.h"
#include "content/pictures.h"
#include "languages/packs/obj_file.h"
#include "languages/packs/obj_loading.h"
#include "progress/protected_map.h"
#include "tests/languages/language_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/serve_script.h"

namespace {

using namespace language_test;
using testing_support::LoopbackServer;

const std::string kTree = ABC_SERVER_DIR;

struct Parent {
  MenuGame m{{.realHttp = true}};
  std::unique_ptr<LoopbackServer> server;

  int whole = -1;  // files answered whole before the rest only trickle; -1 for all

  void startServer() {
    server = std::make_unique<LoopbackServer>([this](const std::string& t) {
      auto r = testing_support::serveTree(kTree, t);
      if (t.find("/primer_loc/fr/") != std::string::npos && whole >= 0 && whole-- == 0) ++whole, r.drip = true;
      return r;
    });
    m.game().service<core::AppConfig>().server = server->base();
  }
  bool until(const std::function<bool()>& done, int frames = 20000) {
    for (int f = 0; f < frames; ++f) {
      if (done()) return true;
      if (server) server->serve();
      m.step(1);
    }
    return done();
  }
  void chooseFrench() {
    openList(m);
    ASSERT_TRUE(until([&] { return entry(m, "fr") != nullptr; }));
    tapEntry(m, "fr");
    ASSERT_EQ(m.scene(), "room_loading");
  }
  int present() {
    int n = 0;
    for (const auto& name : m.t().storage().list("fr")) n += !name.ends_with(".part");
    return n;
  }
  int fileRequests() {
    int n = 0;
    for (const auto& t : server->targets()) n += t.find("/primer_loc/fr/") != std::string::npos;
    return n;
  }
};

int packSize(const std::string& code = "fr") {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(kTree + "/loc/primer_loc/" + code)) n += e.is_regular_file();
  return n;
}

TEST(DownloadCourse, FrenchFromTheServerThenStageOneOfAWithItsMedalStored) {
  if (!std::filesystem::exists(kTree + "/loc/primer_loc/fr")) GTEST_SKIP() << "no baked server tree in " << kTree;
  const int files = packSize();
  ASSERT_EQ(files, 27 + 26 + 1 + 2 * 76) << "every prompt and letter name, the words with their voices and pictures";
  Parent p;
  p.whole = 10;
  p.startServer();

  // Half-way the server dies: back in the menu in English, the complete files kept.
  p.chooseFrench();
  ASSERT_TRUE(p.until([&] { return p.present() >= 10; }));
  p.until([] { return false; }, 20);
  p.server->stop();
  ASSERT_TRUE(p.until([&] { return p.m.scene() == "newMainMenu"; }));
  EXPECT_EQ(p.m.progress().getText("language"), "en");
  const int kept = p.present();
  ASSERT_GT(kept, 0);
  ASSERT_LT(kept, files);

  // Again, with the server back: only the missing files are fetched, and the bar fills.
  p.whole = -1;
  p.startServer();
  p.chooseFrench();
  double first = -1;
  ASSERT_TRUE(p.until([&] {
    auto* l = p.m.first<languages::obj_loading>();
    if (l && first < 0 && p.m.count<languages::obj_file>() > 0) first = l->progress();
    return p.m.scene() == "newMainMenu";
  }));
  EXPECT_DOUBLE_EQ(first, static_cast<double>(kept) / files) << "the bar starts where the kept files put it";
  EXPECT_EQ(p.fileRequests(), files - kept);
  EXPECT_EQ(p.present(), files);
  EXPECT_EQ(p.m.progress().getText("language"), "fr");
  EXPECT_EQ(*p.m.t().storage().read("lang.ini"), "[main]\nlang=fr\n");
  p.m.step(3);
  EXPECT_EQ(content::languageState(p.m.game()).current_mod, "fr");
  ASSERT_TRUE(p.until([&] { return p.m.playCount("fr/hello_baby.ogg") == 1; }, 300)) << "greeted in French";

  // Stage one of A, in French, to its next button; the medal is on disk.
  p.m.clearPlays();
  p.m.tap(512, 380);
  ASSERT_TRUE(p.until([&] { return p.m.scene() == "learnAndTraceFirstStage"; }, 200));
  ASSERT_TRUE(p.until([&] {
    p.m.tap(884, 436);
    p.m.step(40);
    return p.m.scene() != "learnAndTraceFirstStage";
  }, 80));
  EXPECT_GE(p.m.playCount("fr/letter_1.ogg"), 1);
  int words = 0;
  for (const auto& name : p.m.played()) words += name.starts_with("fr/word_");
  EXPECT_GE(words, 1) << "the pictures speak their French words";
  EXPECT_EQ(content::getPictureSprite(p.m.game(), 1, 1), "spr_pack_fr_pic_1_1");
  EXPECT_TRUE(p.m.game().sprites().find("spr_pack_fr_pic_1_1")) << "drawn from the downloaded picture";
  EXPECT_GE(p.m.playCount("fr/repeat_after_me.ogg") + p.m.playCount("fr/this_picture_starts_with.ogg"), 1);
  for (const auto& name : p.m.played())
    EXPECT_TRUE(name.starts_with("fr/") || name.starts_with("snd_")) << name << " is not French";
  const auto medals = progress::decodeProtectedMap(*p.m.t().storage().read("en_medals_1.bin"));
  ASSERT_TRUE(medals);
  EXPECT_EQ(std::get<int>(medals->at("1")), 1) << "French plays the English letters and keeps their progress";
}

TEST(DownloadCourse, GermanWholeThroughScriptsServe) {
  if (!std::filesystem::exists(kTree + "/loc/primer_loc/de")) GTEST_SKIP() << "no baked server tree in " << kTree;
  testing_support::ServeScript serve;
  if (serve.url().empty()) GTEST_SKIP() << serve.problem();
  MenuGame m{{.realHttp = true}};
  m.game().service<core::AppConfig>().server = serve.url();
  openList(m);
  // nginx answers on its own; the frames only poll, so their bound is generous.
  auto until = [&](const std::function<bool()>& done) {
    for (int f = 0; f < 2000000 && !done(); ++f) m.step(1);
    return done();
  };
  ASSERT_TRUE(until([&] { return entry(m, "de") != nullptr; }));
  tapEntry(m, "de");
  ASSERT_TRUE(until([&] { return m.scene() == "newMainMenu"; }));
  EXPECT_EQ(m.progress().getText("language"), "de") << "every file of the pack arrived";
  int present = 0;
  for (const auto& name : m.t().storage().list("de")) present += !name.ends_with(".part");
  EXPECT_EQ(present, packSize("de"));
}

}  // namespace
