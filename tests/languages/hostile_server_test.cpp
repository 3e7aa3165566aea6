// A content server that lies, drips, never stops or points elsewhere, on loopback through curl:
// nothing is written outside the language's folder, a failed download leaves the previous
// language playable, and complete files survive for the next try.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/language_state.h"
#include "languages/packs/obj_file.h"
#include "languages/packs/obj_loading.h"
#include "tests/languages/language_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

using namespace language_test;
using testing_support::LoopbackServer;
using testing_support::Reply;

// great.ogg is the file most tests spoil; the other two are served whole, so they show what
// survives beside a bad one.
const std::vector<std::string> kFiles{"hello_baby.ogg", "great.ogg", "letter_1.ogg"};

// Names go through a JSON dump, so a backslash or a NUL byte is escaped and the reply still
// parses. A bad name is then refused as a name and not because the JSON around it is broken. The
// text opens the inner "f" array without closing it, and the final "]]" closes both that array and
// the outer one.
std::string reply(const std::vector<std::string>& files) {
  std::string f = R"(["f")";
  for (const auto& name : files) f += "," + nlohmann::json(name).dump();
  return R"([[1,"English","en"],[5,"Français","fr"],)" + f + "]]";
}

// A menu on a real HTTP stack whose server answers files through `files` and the list through `list`.
struct Hostile {
  // Gets the bare file name, because the server cuts the folder prefix off before calling it.
  std::function<Reply(const std::string& name)> files;
  // Looked up again at each request, so a test may replace it after construction, even in the
  // middle of a download.
  std::function<Reply()> list = [] { return Reply{200, reply(kFiles)}; };
  MenuGame m{{.realHttp = true}};
  // The handler reaches files and list through this, so the object must stay where it was built.
  // Declared last, the server is destroyed first, before the callbacks it uses.
  LoopbackServer server{[this](const std::string& target) {
    if (target.find("get_list.php") != std::string::npos) return list();
    const std::string prefix = "/loc/primer_loc/fr/";
    // rfind from position 0 matches at the very start of the target and nowhere later.
    if (target.rfind(prefix, 0) == 0) return files(target.substr(prefix.size()));
    return Reply{404, "no"};
  }};

  explicit Hostile(std::function<Reply(const std::string&)> f) : files(std::move(f)) {
    m.game().service<core::AppConfig>().server = server.base();
  }
  // Frames until the condition holds, the server served between them; bounded by frames, not time.
  bool until(const std::function<bool()>& done, int frames = 20000) {
    // The condition is tested before each frame and once more after the last one. A condition that
    // is never true therefore simply runs the given number of frames, which some tests use as a
    // wait.
    for (int f = 0; f < frames; ++f) {
      if (done()) return true;
      server.serve();
      m.step(1);
    }
    return done();
  }
  bool inMenu() { return m.scene() == "newMainMenu"; }
  void choose() {
    openList(m);
    // The entry for French appears once the list reply has arrived, which takes an unknown number
    // of frames.
    ASSERT_TRUE(until([&] { return entry(m, "fr") != nullptr; }));
    tapEntry(m, "fr");
    ASSERT_EQ(m.scene(), "room_loading");
  }
  // lang.ini is written when a downloaded language takes over, so its absence shows the switch
  // never began.
  void expectPreviousLanguage() {
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(m.progress().getText("language"), "en");
    EXPECT_EQ(content::languageState(m.game()).current_mod, "en");
    EXPECT_FALSE(m.stored("lang.ini"));
  }
};

Reply good(const std::string& name) { return {200, packBytes(name)}; }

TEST(HostileServer, EveryBadAnswerLeavesThePreviousLanguageAndKeepsCompleteFiles) {
  struct Case {
    const char* name;
    std::function<Reply(const std::string&)> file;  // for great.ogg; the others are good
  };
  // After status, body and headers, a Reply takes the announced length, then the flag to drip,
  // then the flag for a body without end. The first case announces 1000 bytes and sends 500.
  const std::vector<Case> cases{
      {"shorter than announced", [](const std::string&) { return Reply{200, std::string(500, 'v'), "", 1000}; }},
      {"an endless body", [](const std::string&) { return Reply{200, "", "", -1, false, true}; }},
      {"a 50 MB file", [](const std::string&) { return Reply{200, std::string(50 << 20, 'v')}; }},
      {"404", [](const std::string&) { return Reply{404, "not here"}; }},
      {"500", [](const std::string&) { return Reply{500, "oops"}; }},
      {"a redirect to another host",
       [](const std::string&) { return Reply{302, "", "Location: http://127.0.0.2:1/loc/primer_loc/fr/great.ogg\r\n"}; }},
      {"a redirect to file://", [](const std::string&) { return Reply{302, "", "Location: file:///etc/passwd\r\n"}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own game and server, so no file kept by one case can help the next.
    Hostile h([&](const std::string& name) { return name == "great.ogg" ? c.file(name) : good(name); });
    h.choose();
    ASSERT_TRUE(h.until([&] { return h.inMenu(); }));
    h.expectPreviousLanguage();
    EXPECT_FALSE(h.m.stored("fr/great.ogg"));
    // The partial file has to go as well as the final name.
    EXPECT_FALSE(h.m.stored("fr/great.ogg.part"));
    EXPECT_TRUE(h.m.stored("fr/hello_baby.ogg")) << "a complete file survives for the next try";
  }
}

TEST(HostileServer, ListsThatAreNotListsAreRefused) {
  struct Case {
    const char* name;
    std::string body;
  };
  // The NUL case passes the length 7 explicitly; without it the string would end after "a" and be
  // an ordinary name. The last case is not valid JSON either, but its 100000 open brackets also
  // put the parser's depth to the test.
  const std::vector<Case> cases{
      {"not JSON", "<html>hello</html>"},
      {"a slash", reply({"../../escaped.ogg"})},
      {"a backslash", reply({"..\\escaped.ogg"})},
      {"dot dot", reply({".."})},
      {"an absolute path", reply({"/tmp/escaped.ogg"})},
      {"a NUL", reply({std::string("a\0b.ogg", 7)})},
      {"nested without end", std::string(100000, '[')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Hostile h(good);
    h.list = [&] { return Reply{200, c.body}; };
    openList(h.m);
    ASSERT_TRUE(h.until([&] { return !entries(h.m).empty(); }));
    // The refused replies built here also offer French. Its absence from the entries shows that
    // one bad name rejects the whole reply and is not just dropped from it.
    EXPECT_EQ(entries(h.m), (std::vector<std::string>{"en", "es", "ru", "pt"})) << "the offline list stands in";
    // Two steps up from a language's folder lead to the parent of the test's directory, so that is
    // where the first case would have written.
    EXPECT_FALSE(std::filesystem::exists(h.m.t().dir().parent_path() / "escaped.ogg"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/escaped.ogg"));
  }
}

TEST(HostileServer, ALongerBodyThanAnnouncedStoresOnlyWhatWasAnnounced) {
  // packBytes returns the same voice for any .ogg name, so one size fits all three files in the
  // check at the end.
  const std::string voice = packBytes("great.ogg");
  Hostile h([&](const std::string&) {
    return Reply{200, voice + std::string(1000, 'v'), "", static_cast<std::int64_t>(voice.size())};
  });
  h.choose();
  ASSERT_TRUE(h.until([&] { return h.inMenu(); }));
  EXPECT_EQ(h.m.progress().getText("language"), "fr");
  for (const auto& f : kFiles) EXPECT_EQ(h.m.t().storage().read("fr/" + f)->size(), voice.size()) << f;
}

TEST(HostileServer, ARedirectOnTheSameServerIsFollowed) {
  Hostile h([](const std::string& name) {
    // Names already moved are answered directly. great.ogg gives a 302 to moved_great.ogg, which
    // gives 200; without this test the redirect would lead to itself for ever.
    if (name.rfind("moved_", 0) == 0) return good(name);
    return Reply{302, "", "Location: /loc/primer_loc/fr/moved_" + name + "\r\n"};
  });
  h.choose();
  ASSERT_TRUE(h.until([&] { return h.inMenu(); }));
  EXPECT_EQ(h.m.progress().getText("language"), "fr");
}

TEST(HostileServer, ADrippingServerShowsProgressAndTheBackKeyAlwaysWorks) {
  Hostile h([](const std::string& name) {
    if (name == "great.ogg") return Reply{200, std::string(1 << 20, 'v'), "", -1, true};
    return good(name);
  });
  h.choose();
  ASSERT_TRUE(h.until([&] { return h.m.stored("fr/hello_baby.ogg") && h.m.stored("fr/letter_1.ogg"); }));
  // Fifty more frames let the drip deliver some bytes, so the progress below is read with
  // great.ogg partly arrived.
  h.until([] { return false; }, 50);
  ASSERT_EQ(h.m.scene(), "room_loading");
  // Progress counts complete files: two of three, with nothing added for the bytes of the third.
  EXPECT_NEAR(h.m.first<languages::obj_loading>()->progress(), 2.0 / 3, 1e-9);
  h.m.back();
  // The budget is three frames, so leaving cannot depend on the drip coming to an end.
  h.until([&] { return h.inMenu(); }, 3);
  h.expectPreviousLanguage();
}

// A hotel Wi-Fi's login page answers every address with 200 and HTML: once fetched again, the
// scene says the language could not be loaded, the game stays in English, nothing of it is kept,
// and French is not shown as ready afterwards.
TEST(HostileServer, ALoginPageForEveryFileLeavesEnglishAndNoPackReady) {
  const std::string page = "<!DOCTYPE html><html><body>Please log in to the Wi-Fi</body></html>";
  Hostile h([&](const std::string&) { return Reply{200, page}; });
  h.choose();
  // The loading object may not exist in a given frame, so it is looked up and tested before it is
  // asked.
  ASSERT_TRUE(h.until([&] { return h.m.first<languages::obj_loading>() && h.m.first<languages::obj_loading>()->couldNotLoad(); }));
  EXPECT_EQ(content::languageState(h.m.game()).current_mod, "en") << "nothing of the pack is used meanwhile";
  h.m.step(10);
  EXPECT_EQ(h.m.scene(), "room_loading") << "the failure stays on the screen a while";
  ASSERT_TRUE(h.until([&] { return h.inMenu(); }, 600));
  h.expectPreviousLanguage();
  for (const auto& f : kFiles) EXPECT_FALSE(h.m.stored("fr/" + f)) << f;
  int requests = 0;
  for (const auto& t : h.server.targets()) requests += t.find("/primer_loc/fr/") != std::string::npos;
  // Three files, asked for twice, make six requests; a client that kept retrying would exceed
  // that.
  EXPECT_EQ(requests, 2 * static_cast<int>(kFiles.size())) << "each file fetched again once";
  openList(h.m);
  ASSERT_TRUE(h.until([&] { return entry(h.m, "fr") != nullptr; }));
  EXPECT_FALSE(entry(h.m, "fr")->ready);
}

// Only one file of the pack is a login page: fetched again once, and when it comes right the
// second time the language loads.
TEST(HostileServer, AWrongFileThatComesRightTheSecondTimeLoads) {
  int wrong = 1;
  Hostile h([&](const std::string& name) {
    // The name is tested first, so other files do not use up the counter. The first request for
    // great.ogg sees 1 and gets the HTML; the second sees 0 and gets the real voice.
    if (name == "great.ogg" && wrong-- > 0) return Reply{200, "<html>later</html>"};
    return good(name);
  });
  h.choose();
  ASSERT_TRUE(h.until([&] { return h.inMenu(); }));
  EXPECT_EQ(h.m.progress().getText("language"), "fr");
  EXPECT_EQ(*h.m.t().storage().read("fr/great.ogg"), packBytes("great.ogg"));
}

TEST(HostileServer, ADrippingListNeverTrapsTheLoadingScene) {
  Hostile h(good);
  h.choose();
  // Switched after the choice: the menu was built from a whole list, and list requests made from
  // here on drip.
  h.list = [] { return Reply{200, reply(kFiles), "", -1, true}; };
  h.until([] { return false; }, 30);
  h.m.back();
  h.until([&] { return h.inMenu(); }, 3);
  h.expectPreviousLanguage();
}

}  // namespace
