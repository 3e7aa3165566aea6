// --export FILE and --import FILE: a backup of the whole progress written to, or restored from, a
// file the user names, without starting the game.
#pragma once
#include "app/options.h"

namespace app {

// 0 when done, 1 when refused or failed (with a message on stderr).
int runBackupCommand(const Options& options);

}  // namespace app
