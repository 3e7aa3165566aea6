// Runs the game from parsed options: picks the platform, loops the frames, writes screenshots.
#pragma once
#include "app/options.h"

namespace app {

// Returns the process exit code: 0 fine, 1 the platform failed, 2 bad input (script).
int run(const Options& options);

}  // namespace app
