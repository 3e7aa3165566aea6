// abecedary: the game's entry point.
#include <cstdio>

#include "app/options.h"
#include "app/runner.h"

// Parses the command line, answers --help and --version, checks the paths and then hands over to
// app::run. Usage and path errors exit with 2; help and version come before the path check, so a
// bad folder does not block them.
int main(int argc, char** argv) {
  const app::ParsedOptions parsed = app::parseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "abecedary: %s (try --help)\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::helpText().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("abecedary %s\n", ABC_VERSION);
    return 0;
  }
  if (const std::string fault = app::pathFault(parsed.options); !fault.empty()) {
    std::fprintf(stderr, "abecedary: %s\n", fault.c_str());
    return 2;
  }
  return app::run(parsed.options);
}
