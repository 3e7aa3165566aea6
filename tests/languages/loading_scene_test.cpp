// The loading scene: a language's files fetched with a progress bar, the size check and its three
// retries, the back key, and every failure back to the menu with the previous language.
#include <gtest/gtest.h>

#include "content/language_state.h"
#include "core/session.h"
#include "languages/packs/obj_file.h"
#include "languages/packs/obj_loading.h"
#include "tests/languages/language_fixture.h"

namespace {

using namespace language_test;

std::vector<std::string> names(int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back("letter_" + std::to_string(i) + ".ogg");
  return out;
}

// A menu whose server offers French with these files; each file answers with its fixture.
struct Loading {
  MenuGame m;
  std::vector<std::string> files;

  // Both list replies name the same files, and each file is set to arrive whole after a delay of
  // 10. A test spoils an answer by giving another for the same address afterwards, so it counts on
  // the later fixture replacing this one. A long listDelay keeps the loading scene waiting for its
  // list.
  explicit Loading(std::vector<std::string> fileNames, int listDelay = 1) : files(std::move(fileNames)) {
    useServer(m);
    m.t().http().answer(std::string(kBase) + "get_list.php?ln=en&mode=1", {200, listReply(files)});
    m.t().http().answer(std::string(kBase) + "get_list.php?ln=fr&mode=2", {200, listReply(files), listDelay});
    for (const auto& f : files) serve(f, {200, packBytes(f), 10});
  }
  void serve(const std::string& file, platform::headless::FakeHttp::Fixture fixture) {
    m.t().http().answer(std::string(kBase) + "fr/" + file, std::move(fixture));
  }
  void present(const std::string& file) {
    m.t().storage().makeDirectory("fr");
    m.t().storage().write("fr/" + file, packBytes(file));
  }
  // From the menu, through the list, into the loading scene.
  void choose() {
    openList(m);
    m.step(2);
    tapEntry(m, "fr");
    // A failed ASSERT leaves only this helper; the calling test still goes on to its own checks.
    ASSERT_EQ(content::languageState(m.game()).to_load, "fr");
  }
  languages::obj_loading* scene() { return m.first<languages::obj_loading>(); }
  // Counts retries as well as first tries. The list requests carry ln=fr in their query but no
  // /fr/, so they stay out of the number.
  int fileRequests() {
    int n = 0;
    for (const auto& url : m.t().http().requested())
      if (url.find("/fr/") != std::string::npos) ++n;
    return n;
  }
  // Steps until the menu is back (at most the given frames).
  void untilMenu(int frames = 200) {
    // Gives up silently when the frames run out, so callers check the scene themselves. The loop
    // ends at once while the menu is showing, hence choose() has to come first.
    for (int f = 0; f < frames && m.scene() != "newMainMenu"; ++f) m.step(1);
  }
};

TEST(LoadingScene, FetchesOnlyTheMissingFilesWithTheBarFillingThenSwitches) {
  Loading l(names(40));
  for (int i = 1; i <= 10; ++i) l.present("letter_" + std::to_string(i) + ".ogg");
  l.choose();
  EXPECT_TRUE(l.scene()) << "the loading scene holds the list entity";
  // The language is switched before the missing files have come, which is why the failing
  // downloads further down have to show that it goes back to "en".
  EXPECT_EQ(content::languageState(l.m.game()).current_mod, "fr");
  l.m.step(2);
  // Files already on disk get an obj_file too: 10 present and 30 missing make 40.
  ASSERT_EQ(l.m.count<languages::obj_file>(), 40);
  // Ten of forty files are there, 10 / 40 = 0.25, and two frames are too few for a download that
  // takes 10.
  EXPECT_DOUBLE_EQ(l.scene()->progress(), 0.25) << "the bar starts at a quarter";
  EXPECT_EQ(l.fileRequests(), 30) << "present files are not fetched again";
  l.untilMenu();
  ASSERT_EQ(l.m.scene(), "newMainMenu");
  EXPECT_EQ(l.m.progress().getText("language"), "fr");
  EXPECT_EQ(*l.m.t().storage().read("lang.ini"), "[main]\nlang=fr\n");
  EXPECT_TRUE(l.m.t().storage().read("config_new.bin")->find("fr") != std::string::npos) << "saved";
  l.m.step(2);
  EXPECT_EQ(content::languageState(l.m.game()).current_mod, "fr");
  // A pack's code is kept in current_mod and in the saved progress, while session().language names
  // the alphabet on show, so the two differ here.
  EXPECT_EQ(l.m.session().language, "en") << "French shows the English letters";
}

TEST(LoadingScene, ABadSizeIsFetchedAgainThreeTimesThenTheDownloadFails) {
  Loading l(names(2));
  // 999 bytes come where 1000 are announced, so each try ends one byte short. The other file keeps
  // its good answer from the constructor.
  l.serve("letter_2.ogg", {200, std::string(999, 'v'), 3, 1000});
  l.choose();
  l.untilMenu();
  ASSERT_EQ(l.m.scene(), "newMainMenu");
  EXPECT_TRUE(l.m.logged("LOADING AGAIN: ERR_CNT=1:FILE NAME=fr/letter_2.ogg"));
  EXPECT_TRUE(l.m.logged("LOADING AGAIN: ERR_CNT=3:FILE NAME=fr/letter_2.ogg"));
  // letter_1 takes one request and letter_2 four, so 1 + 4 = 5.
  EXPECT_EQ(l.fileRequests(), 2 + 3) << "the first try and three retries";
  EXPECT_EQ(l.m.progress().getText("language"), "en");
  EXPECT_EQ(content::languageState(l.m.game()).current_mod, "en");
  EXPECT_FALSE(l.m.stored("fr/letter_2.ogg")) << "a bad file is never kept";
  EXPECT_TRUE(l.m.stored("fr/letter_1.ogg")) << "a complete file stays for the next try";
  EXPECT_FALSE(l.m.stored("lang.ini"));
}

TEST(LoadingScene, FailuresReturnToTheMenuWithThePreviousLanguage) {
  struct Case {
    const char* name;
    std::function<void(Loading&)> serve;
  };
  // Each entry replaces one good answer. The size case announces 50 << 20, which is 52428800
  // bytes, while its body is a single byte.
  const std::vector<Case> cases{
      {"a file is missing (404)", [](Loading& l) { l.serve("letter_1.ogg", {404, "no"}); }},
      {"a server error (500)", [](Loading& l) { l.serve("letter_2.ogg", {500, "oops"}); }},
      {"too big for a pack", [](Loading& l) { l.serve("letter_1.ogg", {200, "v", 3, 50 << 20}); }},
      {"the list is not JSON",
       [](Loading& l) { l.m.t().http().answer(std::string(kBase) + "get_list.php?ln=fr&mode=2", {200, "<html>"}); }},
      {"the list names a path",
       [](Loading& l) {
         l.m.t().http().answer(std::string(kBase) + "get_list.php?ln=fr&mode=2", {200, listReply({"../config_new.bin"})});
       }},
      {"the list has no files",
       [](Loading& l) { l.m.t().http().answer(std::string(kBase) + "get_list.php?ln=fr&mode=2", {200, R"([[1,1,"fr"]])"}); }},
      {"the list request fails",
       [](Loading& l) { l.m.t().http().answer(std::string(kBase) + "get_list.php?ln=fr&mode=2", {500, ""}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new game, so no file or setting left by one failure can affect the next.
    // The bad answer goes in before choose() leads to the requests it is meant for.
    Loading l(names(3));
    c.serve(l);
    l.choose();
    l.untilMenu();
    EXPECT_EQ(l.m.scene(), "newMainMenu");
    EXPECT_EQ(l.m.progress().getText("language"), "en");
    EXPECT_EQ(content::languageState(l.m.game()).current_mod, "en");
    EXPECT_FALSE(l.m.stored("lang.ini"));
    EXPECT_FALSE(l.m.stored("config_new.bin.fr"));
  }
}

TEST(LoadingScene, TheBackKeyReturnsAtOnceAndFilesArrivingLaterStay) {
  Loading l(names(3));
  l.serve("letter_3.ogg", {200, packBytes("letter_3.ogg"), 60});
  l.choose();
  l.m.step(20);  // two files are in, the third is on its way
  ASSERT_EQ(l.m.scene(), "room_loading");
  l.m.back();
  l.m.step(3);
  EXPECT_EQ(l.m.scene(), "newMainMenu");
  EXPECT_EQ(l.m.progress().getText("language"), "en");
  // 20 + 3 + 60 = 83 frames have now gone by, more than the 60 the last file needs, although the
  // loading scene was left long before it came.
  l.m.step(60);
  EXPECT_TRUE(l.m.stored("fr/letter_3.ogg")) << "a download already sent is not stopped";
}

TEST(LoadingScene, TheBackKeyWorksWhileTheListIsStillOnItsWay) {
  Loading l(names(3), 1000);
  l.choose();
  // After five frames a list delayed by 1000 cannot have come, so the scene has no files to wait
  // for yet.
  l.m.step(5);
  l.m.back();
  l.m.step(3);
  EXPECT_EQ(l.m.scene(), "newMainMenu") << "a slow server never traps the child";
  EXPECT_EQ(content::languageState(l.m.game()).current_mod, "en");
}

TEST(LoadingScene, LoadingIsSaidAndWrittenInTheLanguageBeingLoadedElseInTheCurrentOne) {
  {
    Loading l(names(3), 1000);
    l.m.clearPlays();
    l.choose();
    l.m.step(3);
    EXPECT_EQ(languages::loadingText(l.m.game()), "chargement") << "French is being loaded";
    EXPECT_EQ(l.m.playCount("en_loading"), 1) << "no French voice yet: said in the current language";
  }
  {
    Loading l(names(3), 1000);
    l.m.t().storage().makeDirectory("fr");
    l.m.t().storage().write("fr/loading.ogg", *l.m.t().storage().read("gruns.dat"));  // not a voice
    l.m.clearPlays();
    l.choose();
    l.m.step(3);
    EXPECT_EQ(l.m.playCount("en_loading"), 1) << "an undecodable file is no voice either";
  }
  MenuGame m;
  m.step(2);
  // No loading scene is needed here: loadingText() works from the game's state, so both languages
  // are set by hand.
  content::languageState(m.game()).to_load = "xx";
  m.session().language = "ru";
  EXPECT_EQ(languages::loadingText(m.game()), "загрузка") << "no word for the language: the current one";
}

}  // namespace
