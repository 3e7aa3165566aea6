// The browser's storage: files in a folder kept in IndexedDB (IDBFS). Every change is written
// through to the database at once, so closing the tab loses nothing that was saved.
#pragma once
#include "platform/file_storage.h"

namespace platform::web {

class IdbStorage : public FileStorage {
 public:
  using FileStorage::FileStorage;
  bool write(std::string_view name, std::string_view bytes) override;
  bool writeKeepingOld(std::string_view name, std::string_view oldCopy, std::string_view bytes) override;
  bool remove(std::string_view name) override;
  bool makeDirectory(std::string_view name) override;
};

// Writes every change under the mounted folder through to the database (one pass at a time).
void syncIdbStorage();

// Mounts the database at dir and reads it in; calls ready() once its files are there.
void mountIdbStorage(const char* dir, void (*ready)());

}  // namespace platform::web
