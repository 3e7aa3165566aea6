// The command line of the abecedary binary.
#pragma once
#include <string>

namespace app {

struct Options {
  std::string dataDir;
  std::string contentDir;
  bool headless = false;
  long frames = -1;  // -1: until the window closes
  bool fast = false;
  unsigned seed = 1;
  std::string deviceLanguage;
  int windowW = 1024, windowH = 576;
  bool fullscreen = false;
  std::string script;
  std::string screenshot;
  std::string events;
  std::string microphone;  // a WAV file heard as the microphone
  std::string server;
  std::string remoteConfig;
  std::string log;
  bool verbose = false;  // debug log lines to stderr (--log FILE sends them to a file instead)
  std::string strokesDir;    // where the stroke files are read and the stroke editor writes them
  std::string traceSheet;    // a language code: draw the lines of its letters instead of playing
  std::string contentSheet;  // a language code: draw its contact sheet instead of playing
  std::string exportFile;    // write a backup of the progress here instead of playing
  std::string importFile;    // restore the progress from this backup instead of playing
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // names the faulty option; empty when the line is fine
};

ParsedOptions parseOptions(int argc, const char* const* argv);
// The first path of the options that cannot serve (a data folder under a file, a log in a missing
// folder, a content folder that is not one, ...), named; empty when all can.
std::string pathFault(const Options& options);
// The same check for one more output file of the run (a script's screenshot), named by what.
std::string outputFileFault(const std::string& what, const std::string& file);
std::string helpText();

}  // namespace app
