// The language list: its order and layout, readiness, the saved lists, the first run that only a
// choice closes, choices of ready, not-downloaded and still-arriving languages, and the list from
// the server.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "audio/sound_playback.h"
#include "content/language_state.h"
#include "core/app_config.h"
#include "languages/lang_markers.h"
#include "languages/list/create_buttons.h"
#include "languages/list/language_label.h"
#include "languages/list/obj_btn_get_list.h"
#include "languages/list/obj_english.h"
#include "languages/list/obj_lang.h"
#include "languages/list/saved_lists.h"
#include "languages/packs/loaded.h"
#include "menu/carousel/obj_carousel_button.h"
#include "menu/carousel/obj_menu_carousel.h"
#include "menu/main_menu_configuration_button.h"
#include "menu/main_menu_controller.h"
#include "menu/mode_buttons.h"
#include "menu/windows/exit_window.h"
#include "menu/windows/exit_window_background.h"
#include "parents/gate/obj_parental.h"
#include "platform/bounded_read.h"
#include "tests/languages/language_fixture.h"

namespace {

using namespace language_test;
using testing_support::TestGame;

// The device language swaps places with the first entry and the rest stay put: with "pt", en moves
// to the last slot and es and ru do not shift. A device language that is not listed changes
// nothing.
TEST(SlotOrder, TheDeviceLanguageComesFirst) {
  using V = std::vector<std::string>;
  EXPECT_EQ(languages::slotOrder({"en", "es", "ru", "pt"}, "es"), (V{"es", "en", "ru", "pt"}));
  EXPECT_EQ(languages::slotOrder({"en", "es", "ru", "pt"}, "pt"), (V{"pt", "es", "ru", "en"}));
  EXPECT_EQ(languages::slotOrder({"en", "es", "ru", "pt"}, "en"), (V{"en", "es", "ru", "pt"}));
  EXPECT_EQ(languages::slotOrder({"en", "es", "ru", "pt"}, "de"), (V{"en", "es", "ru", "pt"}));
  EXPECT_EQ(languages::slotOrder({}, "de"), V{});
}

// Entries run down a column before the next one starts, 68 apart in y and 190 apart in x, with the
// first column 170 right of the button. Entry 15 is column 2, row 1: x = 20 + 170 + 2 * 190 = 570
// and y = 20 + 68 = 88.
TEST(EntryLayout, ColumnsOfSevenRightOfTheButton) {
  struct Case {
    int k;
    double x, y;
  };
  for (const Case c : {Case{0, 190, 20}, Case{6, 190, 428}, Case{7, 380, 20}, Case{15, 570, 88}}) {
    double x, y;
    languages::entryPosition(c.k, 20, 20, x, y);
    EXPECT_DOUBLE_EQ(x, c.x) << c.k;
    EXPECT_DOUBLE_EQ(y, c.y) << c.k;
  }
}

TEST(Loaded, BuiltInOrEveryFilePresentAndOnlyPlainNames) {
  MenuGame m;
  auto& storage = m.t().storage();
  storage.makeDirectory("fr");
  storage.write("fr/a.ogg", packBytes("a.ogg"));
  storage.write("fr/b.ogg", packBytes("b.ogg"));
  auto& g = m.game();
  // A built-in language counts as loaded whatever files are asked for, and its code matches in
  // capitals too.
  EXPECT_TRUE(languages::loaded(g, "RU", {"missing.ogg"}));
  EXPECT_TRUE(languages::loaded(g, "fr", {"a.ogg", "b.ogg"}));
  // With no files to look for, the existing folder is enough.
  EXPECT_TRUE(languages::loaded(g, "fr", {}));
  EXPECT_FALSE(languages::loaded(g, "fr", {"a.ogg", "c.ogg"}));
  // No folder was made for de, so the file cannot be there.
  EXPECT_FALSE(languages::loaded(g, "de", {"a.ogg"}));
  // Names from the server never reach outside the language's folder.
  storage.write("secret.bin", "x");
  EXPECT_FALSE(languages::loaded(g, "fr", {"../secret.bin"}));
  EXPECT_FALSE(languages::loaded(g, "..", {"secret.bin"}));
  // An empty name would point at the folder itself, which exists.
  EXPECT_FALSE(languages::loaded(g, "fr", {""}));
}

TEST(SavedLists, DefaultsRoundTripAndUnreadableText) {
  MenuGame m;
  auto& g = m.game();
  EXPECT_EQ(languages::savedLangs(g), (languages::Names{"en", "es", "ru", "pt"}));
  EXPECT_EQ(languages::savedFiles(g), (languages::Names{"gopa.ini"}));
  languages::saveLangs(g, {"fr", "en"});
  languages::saveFiles(g, {"hello_baby.ogg", "bye.ogg"});
  EXPECT_EQ(languages::savedLangs(g), (languages::Names{"fr", "en"}));
  EXPECT_EQ(languages::savedFiles(g), (languages::Names{"hello_baby.ogg", "bye.ogg"}));
  EXPECT_EQ(m.t().storage().read("langs.list")->find('\n'), std::string::npos) << "one line";
  // The file is present but does not parse, and the reader falls back to the defaults as if
  // nothing had been saved.
  m.t().storage().write("langs.list", "not a list");
  EXPECT_EQ(languages::savedLangs(g), (languages::Names{"en", "es", "ru", "pt"}));
}

// A null cell becomes the number 0, so code that reads the rows meets no nulls. An object at the
// top level is refused even though it is valid JSON.
TEST(ListReply, NullsReadAsZeroAndOnlyArraysCount) {
  auto reply = languages::parseListReply(R"([[null,null,"fr"],["f","a.ogg",null]])");
  ASSERT_TRUE(reply);
  EXPECT_EQ((*reply)[0][0], 0);
  EXPECT_EQ((*reply)[1][2], 0);
  EXPECT_FALSE(languages::parseListReply(R"({"langs":[]})"));
  EXPECT_FALSE(languages::parseListReply("[oops"));
  EXPECT_FALSE(languages::parseListReply(""));
}

TEST(FirstRun, TheListOpensByItselfAndOnlyAChoiceClosesIt) {
  MenuGame m({.deviceLanguage = "es", .langChosen = false});
  EXPECT_TRUE(m.events("start_session").empty()) << "no enter event before a language is chosen";
  m.step(5);
  // The device language es has swapped places with en; see slotOrder.
  ASSERT_EQ(entries(m), (std::vector<std::string>{"es", "en", "ru", "pt"}));
  EXPECT_TRUE(entry(m, "es")->pulsing());
  EXPECT_FALSE(entry(m, "en")->pulsing());
  EXPECT_TRUE(m.session().isMenuButtonsBlocked);
  EXPECT_TRUE(m.reported("first_session_start_session", R"({"language_selection":"enter"})"));

  // Nothing else closes it: not the dim layer, not the back key; and there is no greeting. A tap
  // beside it makes every entry wobble once with one soft sound, however many taps come.
  m.clearPlays();
  m.tap(900, 500);
  m.step(2);
  for (const auto& code : entries(m)) EXPECT_TRUE(entry(m, code)->wobbling()) << code;
  double swing = 0;
  // The offset swings both ways and passes through zero, so the largest value over six frames is
  // taken, not that of a single frame.
  for (int f = 0; f < 6; ++f) m.step(1), swing = std::max(swing, std::abs(entry(m, "en")->wobbleOffset()));
  EXPECT_GT(swing, 3) << "a wobble a child can see";
  // This second tap falls while the entries still wobble; the exact list of sounds below shows
  // that it adds none.
  m.tap(880, 480);
  m.step(languages::obj_english::kWobbleFrames);
  EXPECT_EQ(m.played(), (std::vector<std::string>{"snd_button_click"}));
  EXPECT_LT(m.game().sounds().plays().back().gain, audio::kClickGain) << "softer than a press";
  for (const auto& code : entries(m)) EXPECT_FALSE(entry(m, code)->wobbling()) << "once: " << code;
  EXPECT_DOUBLE_EQ(entry(m, "en")->wobbleOffset(), 0);
  m.back();
  m.step(20);
  EXPECT_EQ(entries(m).size(), 4u);
  EXPECT_FALSE(m.first<menu::exitWindow>());
  // Long enough for a greeting to have started if one were due; the expected list still holds
  // nothing but the click.
  m.step(100);
  EXPECT_EQ(m.played(), (std::vector<std::string>{"snd_button_click"})) << "no greeting, and the key wobbles nothing";
  double high = 1;
  // The scale rises and falls, so the peak over 30 frames is measured: a tenth above normal size.
  for (int f = 0; f < 30; ++f) m.step(1), high = std::max(high, entry(m, "es")->pulseScale);
  EXPECT_NEAR(high, 1.1, 1e-9);

  // Events from before this mark, such as the list's own enter event, are left out of the exact
  // comparison below.
  m.markEvents();
  tapEntry(m, "ru");
  EXPECT_TRUE(entries(m).empty());
  EXPECT_FALSE(m.first<menu::exitWindowBackground>());
  EXPECT_EQ(m.progress().getText("language"), "ru");
  EXPECT_EQ(m.session().language, "ru");
  // Counted from zero in en, es, ru, pt.
  EXPECT_EQ(m.session().languageIndex, 2);
  EXPECT_EQ(content::languageState(m.game()).current_mod, "ru");
  EXPECT_EQ(*m.t().storage().read("lang.chosen"), "1");
  EXPECT_TRUE(m.stored("frst.dat"));
  EXPECT_FALSE(m.session().isMenuButtonsBlocked);
  EXPECT_EQ(m.events("first_session_start_session"),
            (std::vector<std::string>{R"({"language_selection":{"exit":"ru"}})", R"({"main_menu":{"enter":"ru"}})"}));
  // The carousel has been rebuilt for the 33 letters of the Russian alphabet.
  EXPECT_EQ(m.first<menu::obj_menuCarousel>()->lettersCount, 33);
  m.step(3);
  EXPECT_EQ(m.playCount("ru_hello_baby"), 1) << "the greeting follows the choice, in the new language";
}

TEST(Pulse, NothingPulsesWithoutTheDeviceLanguageOrAfterTheFirstChoice) {
  {
    MenuGame m({.deviceLanguage = "de", .langChosen = false});
    m.step(5);
    EXPECT_EQ(entries(m), (std::vector<std::string>{"en", "es", "ru", "pt"}));
    for (auto code : entries(m)) EXPECT_FALSE(entry(m, code)->pulsing()) << code;
  }
  {
    // Here a language has already been chosen, so pt still takes the first slot but has no need to
    // draw the eye.
    MenuGame m({.deviceLanguage = "pt"});
    openList(m);
    ASSERT_EQ(entries(m).front(), "pt");
    EXPECT_FALSE(entry(m, "pt")->pulsing());
  }
}

TEST(Offline, ListsOnlyReadyLanguagesFromTheSavedLists) {
  // Saved as en, es, fr, de; the swap for the device language gives fr, es, en, de. Without fr
  // that leaves es, en, de, and ru and pt are added at the end.
  MenuGame m({.deviceLanguage = "fr"});
  languages::saveLangs(m.game(), {"en", "es", "fr", "de"});
  languages::saveFiles(m.game(), {"a.ogg"});
  // The saved file list holds one name, so this single file makes de complete.
  m.t().storage().makeDirectory("de");
  m.t().storage().write("de/a.ogg", packBytes("a.ogg"));
  openList(m);
  // fr comes first but is not downloaded: it is skipped, and en stands in its old place; the
  // built-in languages the saved list lacks come last.
  EXPECT_EQ(entries(m), (std::vector<std::string>{"es", "en", "de", "ru", "pt"}));
  EXPECT_TRUE(entry(m, "de")->ready);
}

TEST(Choice, TheCurrentLanguageAgainStillSavesGreetsAndRebuilds) {
  MenuGame m;
  m.step(200);
  ASSERT_EQ(m.playCount("en_hello_baby"), 1);
  // The id is kept and not the pointer, because the rebuild destroys the card and the check must
  // not touch freed memory.
  const std::uint64_t oldFirstCard = m.first<menu::obj_menuCarousel>()->buttons.front()->id();
  // Removed so that its return proves the choice saved the progress, although the language did not
  // change.
  m.t().storage().remove("config_new.bin");
  openList(m);
  tapEntry(m, "en");
  EXPECT_TRUE(m.stored("config_new.bin"));
  EXPECT_FALSE(m.game().isAlive(oldFirstCard));
  m.step(3);
  EXPECT_EQ(m.playCount("en_hello_baby"), 2);
  EXPECT_TRUE(m.reported("language_selection", R"({"first_session":{"exit":"en"}})"));
}

TEST(Choice, ANotDownloadedLanguageGoesToTheLoadingScene) {
  MenuGame m({.langChosen = false});
  languages::saveLangs(m.game(), {"en", "fr"});
  // The list is built by hand, off the screen, and filled directly, so no server is needed. Called
  // this way, create_buttons also shows a language that is not ready, which opening the list
  // offline would skip.
  auto* list = m.game().create<languages::obj_btn_get_list>(-1000, 0);
  list->langs = {"en", "fr"};
  list->files = {"a.ogg"};
  languages::create_buttons(m.game(), *list, false);
  ASSERT_TRUE(entry(m, "fr"));
  EXPECT_FALSE(entry(m, "fr")->ready);
  tapEntry(m, "fr");
  EXPECT_TRUE(m.stored("lang.chosen")) << "written even if the download never finishes";
  // The wanted language waits in to_load, while the progress keeps the old one until the files
  // have arrived.
  EXPECT_EQ(content::languageState(m.game()).to_load, "fr");
  EXPECT_TRUE(m.logged("GOTO LOAD ROOM"));
  EXPECT_EQ(m.progress().getText("language"), "en") << "the language changes only once downloaded";
}

TEST(Choice, ALanguageWhoseContentIsOnItsWayIsChosenOnceItArrives) {
  MenuGame m;
  m.step(200);
  // Russian is built in, yet the platform reports its content as still arriving, so the tap cannot
  // take effect at once.
  m.t().os().contentOnItsWay = {"ru"};
  openList(m);
  tapEntry(m, "ru");
  m.step(30);
  EXPECT_EQ(entries(m).size(), 4u) << "the list stays while the pictures and voices are fetched";
  EXPECT_EQ(m.progress().getText("language"), "en");
  m.t().os().contentOnItsWay.clear();
  // One frame is enough and no second tap is made: the entry remembers the choice and looks again
  // as frames pass.
  m.step(1);
  EXPECT_TRUE(entries(m).empty());
  EXPECT_EQ(m.progress().getText("language"), "ru");
  EXPECT_EQ(m.first<menu::obj_menuCarousel>()->lettersCount, 33);
}

TEST(Closing, ATapOnTheDimLayerClosesTheListAndKeepsWhatWasRead) {
  MenuGame m;
  openList(m);
  ASSERT_EQ(entries(m).size(), 4u);
  m.tap(900, 500);
  m.step(12);
  EXPECT_TRUE(entries(m).empty());
  EXPECT_FALSE(m.first<menu::exitWindowBackground>());
  EXPECT_FALSE(m.session().isMenuButtonsBlocked);
  // The object that holds the list outlives this way of closing, so the next opening can use it
  // without asking the server again. The back key removes it.
  EXPECT_TRUE(m.first<languages::obj_btn_get_list>());
}

TEST(Closing, TheBackKeyClosesAtOnceAndForgetsTheList) {
  MenuGame m;
  openList(m);
  m.back();
  m.step(2);
  EXPECT_TRUE(entries(m).empty());
  EXPECT_FALSE(m.first<menu::exitWindowBackground>());
  // Unlike a tap on the dim layer, the back key drops the object together with the list it read.
  EXPECT_FALSE(m.first<languages::obj_btn_get_list>());
  EXPECT_FALSE(m.first<menu::exitWindow>()) << "the back key closed the list, nothing more";
}

TEST(Server, AskedOnceWhenConnectedAndTheAnswerIsSaved) {
  MenuGame m;
  // The address ends in a slash on purpose; the request below must still hold a single slash
  // before loc.
  m.game().service<core::AppConfig>().server = "http://127.0.0.1:9/";
  const std::string base = "http://127.0.0.1:9/loc/primer_loc/";
  // The last number delays the answer by that many frames, which leaves time to see the list empty
  // and the request pending.
  m.t().http().answer(base + "get_list.php?ln=en&mode=1",
                      {200, R"([[1,"English","en"],[2,null,"fr"],["f","hello_baby.ogg","bye.ogg"]])", 10});
  openList(m);
  EXPECT_TRUE(entries(m).empty()) << "the answer is still on its way";
  EXPECT_TRUE(m.first<languages::obj_btn_get_list>()->requestPending());
  m.step(10);
  // The reply's own languages come first, in its order, and the built-in ones it lacks follow.
  EXPECT_EQ(entries(m), (std::vector<std::string>{"en", "fr", "es", "ru", "pt"}));
  // A list from the server offers a language that is not downloaded yet; the entry is marked as
  // not ready.
  EXPECT_FALSE(entry(m, "fr")->ready);
  EXPECT_EQ(languages::savedLangs(m.game()), (languages::Names{"en", "fr"}));
  EXPECT_EQ(languages::savedFiles(m.game()), (languages::Names{"hello_baby.ogg", "bye.ogg"}));

  m.tap(900, 500);
  m.step(12);
  openList(m);
  EXPECT_EQ(m.t().http().requested().size(), 1u) << "a second opening reuses the list";
  EXPECT_EQ(entries(m).size(), 5u);
}

// An answer that cannot serve is refused whole: the saved lists come up and nothing of it is kept.
TEST(Server, AFailedOrUnboundedAnswerFallsBackToTheSavedLists) {
  // The nested body closes all its brackets and the large one is a well-formed list, so depth and
  // size are what get them refused, not bad JSON. The large name alone is 70000 bytes, above the
  // limit of 65536.
  const struct {
    const char* name;
    int status;
    std::string body;
  } cases[] = {
      {"a server error", 500, "oops"},
      {"nested 20000 deep", 200, "[" + std::string(20000, '[') + std::string(20000, ']') + "]"},
      {"larger than 64 KB", 200, R"([[1,"English","en"],[2,")" + std::string(70000, 'x') + R"(","fr"]])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuGame m;
    m.game().service<core::AppConfig>().server = "http://127.0.0.1:9";
    m.t().http().answer("http://127.0.0.1:9/loc/primer_loc/get_list.php?ln=en&mode=1", {c.status, c.body});
    openList(m);
    m.step(3);
    EXPECT_EQ(entries(m), (std::vector<std::string>{"en", "es", "ru", "pt"}));
    EXPECT_FALSE(m.t().storage().exists(languages::kLangsListFile)) << "nothing of it is kept";
  }
}

// A reply past the limits of a list is refused whole and nothing of it is stored; a saved list
// from before the limits reads within them.
TEST(Server, ListsPastTheirLimitsAreRefusedWhole) {
  // Writes n numbered languages and then one with the given code, n + 1 in all. That is why the
  // allowed case passes the maximum less one and the refused case passes the maximum itself.
  auto languagesReply = [](std::size_t n, const std::string& code) {
    std::string reply = "[";
    for (std::size_t i = 0; i < n; ++i) reply += "[" + std::to_string(i) + R"(,null,"l)" + std::to_string(i) + R"("],)";
    return reply + R"([99,null,")" + code + R"("]])";
  };
  std::string manyFiles = R"([[1,null,"fr"],["f")";
  // The loop includes kListCap itself, so it writes exactly one file more than allowed.
  for (std::size_t i = 0; i <= platform::kListCap; ++i) manyFiles += ",\"f" + std::to_string(i) + ".ogg\"";
  manyFiles += "]]";
  const struct {
    const char* name;
    std::string reply;
    bool refused;
  } cases[] = {
      {"as many languages as allowed", languagesReply(languages::kMaxListedLanguages - 1, "fr"), false},
      {"one language too many", languagesReply(languages::kMaxListedLanguages, "fr"), true},
      {"a code longer than any", languagesReply(1, std::string(platform::kNameCap + 1, 'x')), true},
      {"one file too many", manyFiles, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuGame m;
    m.game().service<core::AppConfig>().server = "http://127.0.0.1:9";
    m.t().http().answer("http://127.0.0.1:9/loc/primer_loc/get_list.php?ln=en&mode=1", {200, c.reply});
    openList(m);
    m.step(3);
    // The saved file appears just when the reply was accepted, so a refused one leaves no trace on
    // disk.
    EXPECT_EQ(m.t().storage().exists(languages::kLangsListFile), !c.refused);
    if (c.refused) {
      EXPECT_EQ(entries(m), (std::vector<std::string>{"en", "es", "ru", "pt"}));
    }
  }
  MenuGame m;
  // A saved list that is too long is cut to the cap and still used, whereas a reply that is too
  // long is thrown away.
  m.t().storage().write(languages::kLangsListFile, languages::listText(languages::Names(5000, "fr")));
  EXPECT_EQ(languages::savedLangs(m.game()).size(), platform::kListCap);
}

// A server that hangs never holds the list: a tap or the back key closes it at any time (the first
// run's list, which only a choice closes, comes up from the saved lists), and a late answer is ignored.
TEST(Server, ATapOrTheBackKeyEndsTheWaitForAHangingServer) {
  const struct {
    const char* name;
    bool firstRun, backKey;
  } cases[] = {
      {"tap", false, false}, {"back key", false, true}, {"first run, tap", true, false}, {"first run, back key", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string base = "http://127.0.0.1:9/loc/primer_loc/";
    // Server and answer are put in place through setup because the first run opens its list by
    // itself, before the test could configure anything.
    MenuGame m({.langChosen = !c.firstRun, .setup = [&](TestGame& t) {
                  t->service<core::AppConfig>().server = "http://127.0.0.1:9/";
                  // The answer takes 600 frames, far longer than the steps before the tap or key,
                  // so the request is surely still open at that moment.
                  t.http().answer(base + "get_list.php?ln=en&mode=1", {200, R"([[1,"English","en"],[2,null,"fr"]])", 600});
                }});
    if (c.firstRun) m.step(5);
    else openList(m);
    ASSERT_TRUE(m.first<languages::obj_btn_get_list>()->requestPending());
    EXPECT_TRUE(entries(m).empty());
    if (c.backKey) m.back();
    else m.tap(900, 500);
    m.step(20);
    // On the first run, ending the wait must bring up something to choose from; otherwise the list
    // just closes.
    const auto want = c.firstRun ? std::vector<std::string>{"en", "es", "ru", "pt"} : std::vector<std::string>{};
    EXPECT_EQ(entries(m), want);
    EXPECT_EQ(static_cast<bool>(m.first<menu::exitWindowBackground>()), c.firstRun);
    // Runs past the delay of the answer. It offers fr, so using it would show in the entries.
    m.step(600);
    EXPECT_EQ(entries(m), want) << "the late answer changes nothing";
  }
}

TEST(Server, NotConfiguredCountsAsOffline) {
  MenuGame m;
  openList(m);
  // Without an address no request is made, so there is nothing to wait for and the built-in
  // languages show at once.
  EXPECT_TRUE(m.t().http().requested().empty());
  EXPECT_EQ(entries(m).size(), 4u);
}

TEST(Server, AChoiceOfABuiltInLanguageIsReported) {
  MenuGame m;
  m.game().service<core::AppConfig>().server = "http://127.0.0.1:9";
  m.t().http().answer("http://127.0.0.1:9/loc/primer_loc/get_list.php?ln=en&mode=1",
                      {200, R"([[1,1,"en"],[1,1,"es"]])"});
  openList(m);
  m.step(3);
  tapEntry(m, "es");
  const auto& asked = m.t().http().requested();
  // The report is the last request made, after the one for the list.
  EXPECT_EQ(asked.back(), "http://127.0.0.1:9/loc/primer_loc/set_loc.php?loc=es");
}

TEST(ListFaults, AReplyForAClosedListIsKeptAndShowsNothing) {
  MenuGame m;
  useServer(m);
  m.t().http().answer(std::string(kBase) + "get_list.php?ln=en&mode=1", {200, listReply({"a.ogg"}), 30});
  openList(m);
  m.tap(900, 500);  // closed while the reply is on its way
  // The reply was due after 30 frames, so it arrives within these 40, while the list is closed.
  m.step(40);
  EXPECT_TRUE(entries(m).empty());
  EXPECT_FALSE(m.session().isMenuButtonsBlocked) << "the menu answers again";
  EXPECT_EQ(languages::savedLangs(m.game()), (languages::Names{"en", "fr"})) << "the reply is kept";
  openList(m);
  EXPECT_EQ(entries(m), (std::vector<std::string>{"en", "fr", "es", "ru", "pt"}));
  // The count covers both openings: the second is filled from the reply that came in late.
  EXPECT_EQ(m.t().http().requested().size(), 1u) << "the kept reply serves the next opening";
  EXPECT_TRUE(m.first<menu::exitWindowBackground>());
}

TEST(ListFaults, ASavedListWithoutAReadyLanguageStillOffersTheBuiltInOnes) {
  MenuGame m({.langChosen = false});
  // Neither language is downloaded, so both are skipped and the saved list contributes nothing.
  // Without the built-in ones the first run would have no entry to tap and could not be left.
  languages::saveLangs(m.game(), {"fr", "de"});
  m.step(5);
  EXPECT_EQ(entries(m), (std::vector<std::string>{"en", "es", "ru", "pt"}));
  tapEntry(m, "es");
  EXPECT_FALSE(m.first<menu::exitWindowBackground>()) << "the first run is not trapped";
  EXPECT_EQ(m.progress().getText("language"), "es");
}

TEST(ListFaults, TheCurrentLanguageIsMarked) {
  const std::string current = "ru";
  // The language is put into the stored progress as the game is set up, so the menu starts in
  // Russian without a choice being made.
  MenuGame m({.store = [&](progress::GameProgress& p) { p.set("language", current); }});
  openList(m);
  for (const auto& code : entries(m)) EXPECT_EQ(entry(m, code)->current, code == current) << code;
}

}  // namespace

namespace {

using namespace language_test;

TEST(Server, ADownloadedLanguageIsNamedAsTheListReplyNamesIt) {
  MenuGame m;
  useServer(m);
  // One character over the cap. A name this long costs only the name, and the other languages keep
  // theirs, while a code this long gets the whole list refused.
  const std::string tooLong(platform::kNameCap + 1, 'x');
  m.t().http().answer(std::string(kBase) + "get_list.php?ln=en&mode=1",
                      {200, R"([[1,"English","en"],[5,"Français","fr"],[6,")" + tooLong + R"(","de"],[7,null,"it"]])", 1});
  openList(m);
  m.step(3);
  EXPECT_EQ(languages::languageName(m.game(), "fr"), "Français");
  EXPECT_EQ(languages::languageName(m.game(), "de"), "") << "an unbounded name is refused, the code stands";
  EXPECT_EQ(languages::languageName(m.game(), "it"), "") << "no name given";
  // Stored as a JSON object from code to name. Names that were refused or not given read as empty
  // text, and the refused one gets no key in the file.
  const auto kept = platform::parseJson(*m.t().storage().read("langs.names"));
  ASSERT_TRUE(kept && kept->is_object());
  EXPECT_EQ(kept->value("fr", ""), "Français") << "kept for the offline list";
  EXPECT_FALSE(kept->contains("de"));
}

TEST(Choice, RussianChosenInTheMenuRelabelsEveryMenuButton) {
  MenuGame m;
  m.step(5);
  // Pointers are gathered before the choice, so the check afterwards is about these same buttons
  // and not about new ones put in their place.
  std::vector<engine::Entity*> labelled;
  for (auto* b : m.game().all<menu::mainMenuModeButton>()) labelled.push_back(b);
  labelled.push_back(m.first<menu::mainMenuConfigurationButton>());
  labelled.push_back(m.first<parents::obj_parental>());
  ASSERT_EQ(labelled.size(), 6u) << "four games, the Parents button and the gate button";
  // Picture 0 is the English label, so the later 2 can come only from the choice.
  for (auto* e : labelled) ASSERT_EQ(static_cast<int>(e->imageIndex), 0);
  openList(m);
  tapEntry(m, "ru");
  m.step(3);
  for (auto* e : labelled) {
    // Checked before the picture is read: unlike the carousel's cards, these buttons must survive
    // the change of language.
    ASSERT_TRUE(m.game().isAlive(e));
    EXPECT_EQ(static_cast<int>(e->imageIndex), 2) << typeid(*e).name() << " speaks Russian";
  }
}

}  // namespace
