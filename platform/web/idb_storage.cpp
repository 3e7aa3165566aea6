/*
 * Leaves the file work to the base class and, once that has succeeded, starts copying the mounted
 * folder to IndexedDB. The copy runs asynchronously, so true means the file was changed, not that
 * the database has it yet. A copy that fails is reported on the console alone. Mounting ties the
 * folder to the database and reads it in.
 */
#include "platform/web/idb_storage.h"

#include <emscripten.h>

namespace platform::web {

namespace {

// One write-through at a time; changes made while it runs are written by one more after it.
EM_JS(void, syncToDatabase, (), {
  if (Module.abcSyncing) {
    Module.abcSyncAgain = true;
    return;
  }
  Module.abcSyncing = true;
  FS.syncfs(false, function done(err) {
    if (err) console.error('storage: cannot save to IndexedDB', err);
    if (Module.abcSyncAgain) {
      // Cleared before the next pass starts, so that a change made during that pass can ask for
      // another.
      Module.abcSyncAgain = false;
      FS.syncfs(false, done);
    } else {
      Module.abcSyncing = false;
    }
  });
});

EM_JS(void, mountDatabase, (const char* dir, void* ready), {
  const path = UTF8ToString(dir);
  try { FS.mkdir(path); } catch (e) { /* already there */ }
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(err) {
    if (err) console.error('storage: cannot read IndexedDB, starting afresh', err);
    // Runs after a failed read too, so an error cannot hold up the caller.
    dynCall('v', ready, []);
  });
});

}  // namespace

bool IdbStorage::write(std::string_view name, std::string_view bytes) {
  if (!FileStorage::write(name, bytes)) return false;
  syncToDatabase();
  return true;
}

bool IdbStorage::writeKeepingOld(std::string_view name, std::string_view oldCopy, std::string_view bytes) {
  if (!FileStorage::writeKeepingOld(name, oldCopy, bytes)) return false;
  syncToDatabase();
  return true;
}

bool IdbStorage::remove(std::string_view name) {
  if (!FileStorage::remove(name)) return false;
  syncToDatabase();
  return true;
}

bool IdbStorage::makeDirectory(std::string_view name) {
  if (!FileStorage::makeDirectory(name)) return false;
  syncToDatabase();
  return true;
}

void syncIdbStorage() { syncToDatabase(); }

void mountIdbStorage(const char* dir, void (*ready)()) { mountDatabase(dir, reinterpret_cast<void*>(ready)); }

}  // namespace platform::web
