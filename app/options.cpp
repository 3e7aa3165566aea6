/*
 * Turns the command line into an Options value and finds what is wrong with it, in two separate
 * passes. parseOptions walks through the arguments once, sets flags, hands each value to a setter
 * that may refuse it, and stops at the first fault. pathFault then holds the paths and addresses
 * of a finished Options against the file system, and outputFileFault does the same for one more
 * output file. Faults come back as text, with "" for none, so printing them and ending the run is
 * up to the caller.
 */
#include "app/options.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "app/install_paths.h"
#include "core/language_records.h"

namespace app {

namespace {

// stol stops at the first character that is not part of the number, so used is compared with the
// whole length: "12" passes, while "12x" gives 2 of 3 and is refused. Empty text and numbers too
// large for a long make stol throw, which is a refusal too. For "12x" out already holds 12, so its
// value counts only when the result is true.
bool toLong(const std::string& text, long& out) {
  try {
    std::size_t used = 0;
    out = std::stol(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// Larger windows cost seconds a frame and gigabytes of pictures, for no screen a child has.
constexpr long kMostPixelsASide = 4096;
// That is 9,437,184 pixels. Either side may reach 4096, but not both at once: 4096x4096 has
// 16,777,216 and is refused.
constexpr long kMostPixels = 4096L * 2304L;
// About 19 days at 60 frames a second: more is a typing error, not a run.
constexpr long kMostFrames = 100'000'000;

// A code of the content's language records (those of --content-dir when it came first).
bool isBuiltIn(const Options& o, const std::string& code) {
  core::LanguageRecords records;
  records.load(core::languageFolder(o.contentDir.empty() ? defaultContentDir() : o.contentDir));
  return records.find(code) != nullptr;
}

// "1024x576" is split at the first x into 1024 and 576. A second x stays in the height, as in
// "1024x576x2", and toLong refuses it there. w and h are changed only when the whole size is
// accepted, so a refused one leaves the defaults standing.
bool toSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  long lw = 0, lh = 0;
  if (x == std::string::npos || !toLong(text.substr(0, x), lw) || !toLong(text.substr(x + 1), lh)) return false;
  // Both sides are bounded before they are multiplied, so the product cannot overflow.
  if (lw < 1 || lh < 1 || lw > kMostPixelsASide || lh > kMostPixelsASide || lw * lh > kMostPixels) return false;
  w = static_cast<int>(lw), h = static_cast<int>(lh);
  return true;
}

}  // namespace

// The text is written by hand: the defaults repeat the initialisers of Options, and the option
// names repeat the two maps in parseOptions. A change in either place has to be made here as well.
std::string helpText() {
  return R"(abecedary - an alphabet game for children of 2 to 6

Usage: abecedary [options]

  --data-dir DIR          where progress and settings are kept (default: $XDG_DATA_HOME/abecedary,
                          or ~/.local/share/abecedary; with --headless a fresh temporary folder,
                          removed when the run ends)
  --content-dir DIR       where voices and pictures are found (default: content/ beside the binary,
                          or the installed share/abecedary)
  --headless              no window and no sound: draw off-screen, for tests and screenshots
  --frames N              stop after N frames
  --fast                  do not wait between frames
  --seed N                seed of the game's random choices (default 1)
  --device-language CODE  pretend the device speaks this language (en, es, ru, pt, ...)
  --window WxH            window size in pixels (default 1024x576)
  --fullscreen            fill the screen
  --script FILE           play scripted input from FILE (see below)
  --screenshot FILE       write a PNG of the last frame to FILE
  --events FILE           append analytics events to FILE as JSON lines
  --server URL            the content server for downloadable languages
  --remote-config SOURCE  remote settings: a JSON file or an http(s) address
  --log FILE              append the debug log lines to FILE
  -v, --verbose           print the debug log lines on stderr (a normal run prints nothing)
  --microphone FILE       hear a WAV file as the microphone when a grown-up records a voice
  --content-sheet CODE    draw every letter and picture of a language (en, es, ru, pt, or a pack
                          such as fr downloaded into --data-dir) on one tall sheet instead of
                          playing; with --screenshot FILE to save it
  --strokes-dir DIR       read the tracing strokes from DIR and let the stroke editor (F5 while
                          tracing) write them there, e.g. the project's assets/strokes
  --trace-sheet CODE      draw the tracing lines of every letter of a language, numbered and with
                          their direction, instead of playing; with --screenshot FILE to save it
  --export FILE           write a backup of the whole progress to FILE, then exit (from
                          --data-dir, or the folder the game keeps its progress in)
  --import FILE           replace the progress by the backup in FILE, then exit; a damaged,
                          foreign or newer backup is refused and changes nothing
  --help                  show this text
  --version               show the version

Script lines (coordinates in scene units, the scene is 1024 x 576):
  FRAME down FINGER X Y   finger 0..4 touches at (X, Y)
  FRAME move FINGER X Y   the finger moves to (X, Y)
  FRAME up FINGER X Y     the finger is lifted at (X, Y)
  FRAME tap X Y           finger 0 down at FRAME and up one frame later
  FRAME back              the back key
  FRAME key NAME          a key: back, f1, f5, enter, space, left, right, up, down, delete
  FRAME screenshot FILE   a PNG of that frame
  FRAME resume            the app comes back from the background
  FRAME background        the app is about to go to the background
  FRAME wheel N           N notches of the mouse wheel (up when N is positive)
  FRAME hold MOD          hold ctrl, shift or alt from this frame on
  FRAME release MOD       let it go
  Blank lines and lines starting with # are skipped.
)";
}

ParsedOptions parseOptions(int argc, const char* const* argv) {
  ParsedOptions out;
  // The setters and flags below write through this reference, straight into the value that is
  // returned. After an error the options read so far are therefore still in it, possibly with the
  // refused value among them.
  Options& o = out.options;
  using Setter = std::function<bool(const std::string&)>;
  // The setter holds a reference to its field, so it must not be used once out is gone. An empty
  // value is stored and then refused: --log "" is an error, not another way of leaving the option
  // out.
  auto text = [](std::string& field) { return Setter([&field](const std::string& v) { field = v; return !v.empty(); }); };
  const std::map<std::string, Setter> withValue = {
      {"--data-dir", text(o.dataDir)},
      {"--content-dir", text(o.contentDir)},
      {"--device-language", text(o.deviceLanguage)},
      {"--script", text(o.script)},
      {"--screenshot", text(o.screenshot)},
      {"--events", text(o.events)},
      {"--server", text(o.server)},
      {"--remote-config", text(o.remoteConfig)},
      {"--log", text(o.log)},
      {"--microphone", text(o.microphone)},
      {"--export", text(o.exportFile)},
      {"--import", text(o.importFile)},
      {"--content-sheet",
       [&o](const std::string& v) {
         // A code such as fr passes by its form alone; whether its pack has been downloaded is
         // found out later, when the sheet is started.
         o.contentSheet = v;
         // A built-in alphabet, or a pack's code (two or three small letters), drawn from its download.
         return isBuiltIn(o, v) ||
                ((v.size() == 2 || v.size() == 3) &&
                 std::all_of(v.begin(), v.end(), [](unsigned char c) { return c >= 'a' && c <= 'z'; }));
       }},
      {"--strokes-dir", text(o.strokesDir)},
      {"--trace-sheet",
       [&o](const std::string& v) {
         // Stricter than --content-sheet: a pack's code is not enough, the language must be in the
         // content's records.
         o.traceSheet = v;
         return isBuiltIn(o, v);
       }},
      {"--frames",
       [&o](const std::string& v) { return toLong(v, o.frames) && o.frames > 0 && o.frames <= kMostFrames; }},
      {"--seed",
       [&o](const std::string& v) {
         // Read into a long first, so that a negative or too large number is refused instead of
         // being wrapped by the cast; 4294967295 is the largest seed accepted.
         long s = 0;
         if (!toLong(v, s) || s < 0 || s > 0xFFFFFFFFL) return false;
         o.seed = static_cast<unsigned>(s);
         return true;
       }},
      {"--window", [&o](const std::string& v) { return toSize(v, o.windowW, o.windowH); }},
  };
  // A flag takes no value and can only be switched on. Both spellings of verbose point at the same
  // field.
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless}, {"--fast", &o.fast}, {"--fullscreen", &o.fullscreen}, {"--help", &o.help},
      {"--version", &o.version}, {"-v", &o.verbose}, {"--verbose", &o.verbose}};
  // Starts at 1 because argv[0] is the program's own name. An option given twice runs its setter
  // twice, so the last value stays.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (auto f = flags.find(arg); f != flags.end()) {
      *f->second = true;
      continue;
    }
    auto s = withValue.find(arg);
    if (s == withValue.end()) {
      out.error = "unknown option " + arg;
      return out;
    }
    // An option is never taken as the value of the one before it.
    if (i + 1 >= argc || std::string_view(argv[i + 1]).substr(0, 2) == "--") {
      out.error = "option " + arg + " needs a value";
      return out;
    }
    // A value with a single dash does get this far: --seed -5 reaches the seed's setter, which
    // turns it down as a bad value. The ++i steps over the value, so the loop goes on with the
    // next option.
    const std::string value = argv[++i];
    if (!s->second(value)) {
      out.error = "bad value for " + arg + ": \"" + value + "\"";
      return out;
    }
  }
  // Checked after the loop because the two may come in either order.
  if (!o.exportFile.empty() && !o.importFile.empty()) out.error = "--export and --import cannot be used together";
  return out;
}

namespace {

namespace fs = std::filesystem;

// What stands at path: nothing, a folder or something else, following symlinks.
enum class Found { Nothing, Folder, Other };
// A status that fails counts as Nothing, as does a symlink whose target is missing. So does a path
// that leads through a file, which is why folderFault looks at the parents too.
Found whatIs(const fs::path& path) {
  std::error_code ec;
  const auto st = fs::status(path, ec);
  if (ec || st.type() == fs::file_type::not_found) return Found::Nothing;
  return st.type() == fs::file_type::directory ? Found::Folder : Found::Other;
}

// A folder that exists or can be made: nothing but folders on its way.
std::string folderFault(const std::string& option, const std::string& dir) {
  // Climbs from the folder to the root and passes over levels that do not exist yet. For
  // /home/notes.txt/data, where notes.txt is a file, data counts as Nothing and the next step
  // finds and names notes.txt. Made absolute first, so that a relative folder is followed up to
  // the root as well.
  for (fs::path p = fs::absolute(dir); !p.empty(); p = p.parent_path()) {
    if (whatIs(p) == Found::Other) return option + " " + dir + ": " + p.string() + " is not a folder";
    // The parent of the root is the root itself, so without this the loop would not end.
    if (p == p.parent_path()) break;
  }
  return "";
}

// A file that can be written: not a folder, in a folder that exists, and writable. With
// regularOnly it must also be a regular file or none yet, so a device like /dev/full is refused
// before the run rather than failing unnoticed at its end.
std::string outputFault(const std::string& option, const std::string& file, bool regularOnly) {
  const fs::path path = fs::absolute(file);
  const Found found = whatIs(path);
  if (found == Found::Folder) return option + " " + file + " is a folder";
  // Looked at before the open, so that a missing folder is named instead of being reported as a
  // missing file.
  if (whatIs(path.parent_path()) != Found::Folder) return option + " " + file + ": no folder " + path.parent_path().string();
  std::error_code ec;
  if (regularOnly && found == Found::Other && !fs::is_regular_file(path, ec))
    return option + " " + file + " is not a regular file";
  // Opened as the run will write it (access() says yes to root even where nothing can be made);
  // a file made only to be sure is removed again. Nothing is written or cut.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | (found == Found::Nothing ? O_CREAT | O_EXCL : 0), 0644);
  // O_NONBLOCK keeps the open from waiting on a pipe that nobody reads: it fails at once and is
  // reported here. O_EXCL makes it fail when something has appeared at the path since whatIs
  // looked, so the unlink below is reached only after this open made the file itself.
  if (fd < 0) return option + " " + file + " cannot be written: " + std::strerror(errno);
  ::close(fd);
  if (found == Found::Nothing) ::unlink(path.c_str());
  return "";
}

// An http(s) address with a host; nothing else can serve as a server.
bool webAddress(const std::string& text) {
  std::string_view rest = text;
  for (std::string_view scheme : {"http://", "https://"})
    if (rest.substr(0, scheme.size()) == scheme) {
      rest.remove_prefix(scheme.size());
      // The host part runs to the first /, ? or #, or to the end when there is none, and still
      // includes a port or user name. That is why its front is tested: in ":8080" a port follows
      // no name at all.
      const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
      if (host.empty() || host.front() == ':' || host.front() == '@') return false;
      // Refuses blanks, control characters and backslashes. The cast matters where char is signed:
      // byte 0xC3 would be -61 there and count as a control character, but as unsigned it is 195
      // and passes.
      for (const char c : host)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\') return false;
      return true;
    }
  return false;
}

// Sorts the source by its text before touching the disk: an http(s) start makes it an address, any
// other "://" is refused, and the rest is a path to a regular file that must exist by now. The
// file is not opened, so its JSON is not judged here.
std::string remoteConfigFault(const std::string& source) {
  const std::string option = "--remote-config " + source;
  if (source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0)
    return webAddress(source) ? "" : option + " is not a whole http(s) address";
  if (source.find("://") != std::string::npos) return option + ": only a JSON file or an http(s) address can serve";
  std::error_code ec;
  const auto st = fs::status(source, ec);
  if (ec || st.type() == fs::file_type::not_found) return option + ": no such file";
  if (st.type() == fs::file_type::directory) return option + " is a folder";
  if (st.type() != fs::file_type::regular) return option + " is not a regular file";
  return "";
}

}  // namespace

// Applies the stricter form, as for --events and --screenshot: the file must be a regular one or
// not exist yet.
std::string outputFileFault(const std::string& what, const std::string& file) { return outputFault(what, file, true); }

// Checks only the options that were given. Each check adds its text to the list, "" when it
// passes, and the first text that is not empty is returned, so the order below decides which of
// several faults the user sees. --export and --import are not among them: the backup command
// checks its file itself.
std::string pathFault(const Options& o) {
  std::vector<std::string> faults;
  if (!o.dataDir.empty()) faults.push_back(folderFault("--data-dir", o.dataDir));
  if (!o.contentDir.empty() && whatIs(o.contentDir) != Found::Folder)
    faults.push_back("--content-dir " + o.contentDir + " is not a folder");
  // Only a folder is refused at this point; a script that is missing or cannot be read is reported
  // when the run reads it.
  if (!o.script.empty() && whatIs(o.script) == Found::Folder) faults.push_back("--script " + o.script + " is a folder");
  if (!o.strokesDir.empty() && whatIs(o.strokesDir) != Found::Folder)
    faults.push_back("--strokes-dir " + o.strokesDir + " is not a folder");
  if (!o.server.empty() && !webAddress(o.server))
    faults.push_back("--server " + o.server + " is not an http(s) address with a host");
  if (!o.remoteConfig.empty()) faults.push_back(remoteConfigFault(o.remoteConfig));
  if (std::error_code ec; !o.microphone.empty() && !fs::is_regular_file(o.microphone, ec))
    faults.push_back("--microphone " + o.microphone + " is not a file");
  // A log may go to a terminal or a pipe; the run's results must land in files.
  if (!o.log.empty()) faults.push_back(outputFault("--log", o.log, false));
  const std::pair<const char*, const std::string*> outputs[] = {{"--events", &o.events}, {"--screenshot", &o.screenshot}};
  for (const auto& [option, file] : outputs)
    if (!file->empty()) faults.push_back(outputFault(option, *file, true));
  for (auto& f : faults)
    if (!f.empty()) return f;
  return "";
}

}  // namespace app
