// Files of the app's storage written at start-up and read beside it (the play statistics, the
// backups, the parents' lock switch): the run counter and the letter lock.
#pragma once

namespace core {

inline constexpr const char* kRunCounterFile = "gruns.dat";
inline constexpr const char* kLetterLockFile = "global.lck";

}  // namespace core
