// The game installed under a fresh prefix, as a family's computer gets it: every file where the
// desktop looks for it, the desktop tools' approval, and the installed binary playing with no option
// but keeping its progress in the XDG data folder of a fresh home.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "progress/protected_map.h"
#include "tests/support/test_game.h"

namespace {

namespace fsys = std::filesystem;

const std::string kAppId = ABC_APP_ID;
const std::string kDesktopEntry = "share/applications/" + kAppId + ".desktop";
const std::string kAppStreamData = "share/metainfo/" + kAppId + ".metainfo.xml";

std::string readBytes(const fsys::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs a shell command; its exit code, and what it printed (both streams) when asked.
int shell(const std::string& command, std::string* output = nullptr) {
  const auto file = testing_support::freshDirectory("output") / "output.txt";
  const int status = std::system((command + " >" + file.string() + " 2>&1").c_str());
  if (output) *output = readBytes(file);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `cmake --install` rewrites the build's install_manifest.txt, which a user's own install left for
// its uninstall: the user's list is put back afterwards. Test processes install one at a time.
class ManifestKept {
 public:
  ManifestKept() : lock_(::open((fsys::path(ABC_BUILD_DIR) / ".install-test.lock").c_str(), O_CREAT | O_RDWR, 0644)) {
    if (lock_ >= 0) ::flock(lock_, LOCK_EX);
    if (fsys::exists(manifest_)) saved_ = readBytes(manifest_);
  }
  ~ManifestKept() {
    if (saved_)
      std::ofstream(manifest_, std::ios::binary | std::ios::trunc) << *saved_;
    else
      fsys::remove(manifest_);
    if (lock_ >= 0) ::close(lock_);  // also lets the lock go
  }
  ManifestKept(const ManifestKept&) = delete;
  ManifestKept& operator=(const ManifestKept&) = delete;

 private:
  const fsys::path manifest_ = fsys::path(ABC_BUILD_DIR) / "install_manifest.txt";
  int lock_;
  std::optional<std::string> saved_;
};

class Installed : public ::testing::Test {
 protected:
  static fsys::path tree;

  // One install per test process, stripped as the package's is.
  static void SetUpTestSuite() {
    tree = testing_support::freshDirectory("prefix");
    std::ostringstream command;
    command << fsys::path(ABC_CMAKE) << " --install " << fsys::path(ABC_BUILD_DIR) << " --strip --prefix " << tree;
    std::string output;
    const ManifestKept kept;
    ASSERT_EQ(shell(command.str(), &output), 0) << output;
  }
  static void TearDownTestSuite() { fsys::remove_all(tree); }

  static std::string binary() { return (tree / "bin" / "abecedary").string(); }
  // The installed binary in an environment holding only the given variables, the silent SDL drivers
  // and the sanitizers' options of a sanitizer build.
  static int play(const std::string& environment, const std::string& args, std::string* output = nullptr,
                  const fsys::path& folder = fsys::current_path()) {
    std::string kept = "PATH=/usr/bin:/bin SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
      if (const char* value = std::getenv(name)) kept += std::string(" ") + name + "=" + value;
    return shell("cd " + folder.string() + " && env -i " + kept + " " + environment + " " + binary() + " " + args,
                 output);
  }
};
fsys::path Installed::tree;

std::pair<int, int> pngSize(const fsys::path& file) {
  const std::string b = readBytes(file);
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&b](int at) {
    int v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
  };
  return {word(16), word(20)};
}

TEST_F(Installed, PutsEveryFileWhereTheDesktopLooksForIt) {
  for (const std::string& file : std::vector<std::string>{
           "bin/abecedary", "share/abecedary/tables/en.tsv", "share/abecedary/strokes/enlines1.ini",
           "share/abecedary/sounds/snd_button_click.ogg", kDesktopEntry, kAppStreamData,
           "share/man/man6/abecedary.6.gz", "share/doc/abecedary/copyright", "share/doc/abecedary/changelog.gz",
           "share/icons/hicolor/scalable/apps/" + kAppId + ".svg", "share/doc/abecedary-data/copyright"})
    EXPECT_TRUE(fsys::is_regular_file(tree / file)) << file;
  EXPECT_FALSE(fsys::exists(tree / "share/abecedary/.stamps")) << "the bake's bookkeeping stays in the build";
  std::istringstream sizes(ABC_ICON_SIZES);
  for (int size; sizes >> size;) {
    const std::string n = std::to_string(size);
    EXPECT_EQ(pngSize(tree / "share/icons/hicolor" / (n + "x" + n) / "apps" / (kAppId + ".png")),
              std::make_pair(size, size))
        << "icon " << n;
  }
  std::string output;
  EXPECT_EQ(play("", "--version", &output), 0);
  EXPECT_EQ(output, std::string("abecedary ") + ABC_VERSION + "\n");
}

// The Debian packages are made of the install's two components: the arch-independent content and
// the game itself; each holds its own files and its own copyright.
TEST(InstalledComponents, SplitTheContentFromTheGame) {
  struct Case {
    std::string component;
    std::vector<std::string> holds, lacks;
  };
  const Case cases[] = {
      {"data",
       {"share/abecedary/tables/en.tsv", "share/abecedary/sounds/snd_button_click.ogg", "share/doc/abecedary-data/copyright"},
       {"bin/abecedary", kDesktopEntry, "share/doc/abecedary/copyright"}},
      {"game",
       {"bin/abecedary", kDesktopEntry, kAppStreamData, "share/man/man6/abecedary.6.gz", "share/doc/abecedary/copyright"},
       {"share/abecedary", "share/doc/abecedary-data"}},
  };
  for (const Case& c : cases) {
    const auto tree = testing_support::freshDirectory("component-" + c.component);
    std::ostringstream command;
    command << fsys::path(ABC_CMAKE) << " --install " << fsys::path(ABC_BUILD_DIR) << " --component " << c.component
            << " --prefix " << tree;
    std::string output;
    {
      const ManifestKept kept;
      ASSERT_EQ(shell(command.str(), &output), 0) << output;
    }
    for (const auto& file : c.holds) EXPECT_TRUE(fsys::exists(tree / file)) << c.component << " holds " << file;
    for (const auto& file : c.lacks) EXPECT_FALSE(fsys::exists(tree / file)) << c.component << " lacks " << file;
    fsys::remove_all(tree);
  }
}

// The freedesktop tools judge the installed files; where a tool is missing the check is skipped.
void validate(const std::string& tool, const std::string& args) {
  if (shell("command -v " + tool) != 0) GTEST_SKIP() << tool << " is not installed (scripts/deps installs it)";
  std::string output;
  EXPECT_EQ(shell(tool + " " + args, &output), 0) << output;
}

TEST_F(Installed, DesktopEntryIsValid) { validate("desktop-file-validate", (tree / kDesktopEntry).string()); }

TEST_F(Installed, AppStreamDataIsValid) {
  validate("appstreamcli", "validate --no-net " + (tree / kAppStreamData).string());
}

TEST_F(Installed, FindsItsContentWithNoOptionAndShowsTheMenu) {
  const auto dir = testing_support::freshDirectory("run");
  const std::string args = " --headless --frames 120 --screenshot ";
  ASSERT_EQ(play("", "--data-dir " + (dir / "data").string() + " --log " + (dir / "log.txt").string() + args +
                         (dir / "installed.png").string()),
            0);
  EXPECT_NE(readBytes(dir / "log.txt").find("content: " + (tree / "share/abecedary").string() + "\n"),
            std::string::npos)
      << readBytes(dir / "log.txt");
  ASSERT_EQ(testing_support::runBinary("--data-dir " + (dir / "built").string() + args + (dir / "built.png").string()),
            0);
  EXPECT_TRUE(readBytes(dir / "installed.png") == readBytes(dir / "built.png"))
      << "the installed game draws its menu as the built one does";
}

// A window (off-screen) on a child's first day: choose English, open A, meet it and earn its medal.
TEST_F(Installed, KeepsAMedalInTheXdgDataFolder) {
  const auto dir = testing_support::freshDirectory("home");
  const fsys::path script = fsys::path(ABC_SOURCE_DIR) / "packaging" / "first_day.script";
  std::string output;
  ASSERT_EQ(play("HOME=" + (dir / "home").string() + " XDG_DATA_HOME=" + (dir / "xdg").string(),
                 "--fast --frames 2700 --script " + script.string(), &output, dir),
            0)
      << output;
  for (const char* shot : {"menu.png", "meet.png", "trace.png"})
    EXPECT_EQ(pngSize(dir / shot), std::make_pair(1024, 576)) << shot;
  const auto medals = progress::decodeProtectedMap(readBytes(dir / "xdg" / "abecedary" / "en_medals_1.bin"));
  ASSERT_TRUE(medals);
  EXPECT_EQ(std::get<int>(medals->at("1")), 1);
  EXPECT_FALSE(fsys::exists(dir / "home")) << "nothing is written outside the XDG folder";
}

TEST_F(Installed, KeepsProgressInTheXdgFolderTheEnvironmentNames) {
  struct Case {
    std::string name, xdg;  // XDG_DATA_HOME, "" for unset; "{dir}" is the case's folder
    bool older = false;     // an older build left progress in the SDL preference folder
    std::string where;      // the progress folder, below the case's folder
  };
  const Case cases[] = {
      {"absolute XDG_DATA_HOME", "{dir}/xdg", false, "xdg/abecedary"},
      {"unset XDG_DATA_HOME", "", false, "home/.local/share/abecedary"},
      {"relative XDG_DATA_HOME is ignored", "xdg", false, "home/.local/share/abecedary"},
      {"older progress is moved", "", true, "home/.local/share/abecedary"},
  };
  for (const auto& c : cases) {
    const auto dir = testing_support::freshDirectory("case");
    const fsys::path older = dir / "home/.local/share/Abecedary/abecedary";
    if (c.older) {
      fsys::create_directories(older);
      std::ofstream(older / "gruns.dat") << "4";
    }
    std::string xdg = c.xdg;
    if (auto at = xdg.find("{dir}"); at != std::string::npos) xdg.replace(at, 5, dir.string());
    std::string env = "HOME=" + (dir / "home").string();
    if (!xdg.empty()) env += " XDG_DATA_HOME=" + xdg;
    std::string output;
    ASSERT_EQ(play(env, "--fast --frames 3", &output, dir), 0) << c.name << output;
    EXPECT_TRUE(fsys::is_regular_file(dir / c.where / "config_new.bin")) << c.name;
    EXPECT_EQ(readBytes(dir / c.where / "gruns.dat"), c.older ? "5" : "1") << c.name;
    if (c.older) {
      EXPECT_FALSE(fsys::exists(dir / "home/.local/share/Abecedary")) << c.name;
    }
  }
}

}  // namespace
