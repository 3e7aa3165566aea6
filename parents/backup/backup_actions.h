// The parents' corner's backups: the whole progress written as one numbered file into the data
// folder's "backups/", and the newest of them read back. Each step leaves a notice on the screen.
#pragma once
#include "engine/game.h"

namespace parents {

// Saves the store, then writes it whole as the next backup.
void backupProgress(engine::Game& game);
// Whether there is a backup to restore; shows the notice that there is none otherwise.
bool backupAvailable(engine::Game& game);
// Replaces the progress by the newest backup that reads whole and reloads it, saying which (a
// damaged newest one does not hide the good ones before it); a refused backup changes nothing.
void restoreNewestBackup(engine::Game& game);

}  // namespace parents
