#include "app/install_paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

fs::path binaryFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path p(base);
  SDL_free(base);
  return p;
}

// The XDG base folder for user data: an absolute $XDG_DATA_HOME, else $HOME/.local/share.
fs::path xdgDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && fs::path(xdg).is_absolute()) return xdg;
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share";
  return {};
}

}  // namespace

std::string defaultContentDir() {
  const fs::path bin = binaryFolder();
  std::error_code ec;
  if (!bin.empty()) {
    for (const fs::path& dir : {bin / "content", (bin / ABC_CONTENT_FROM_BIN).lexically_normal()})
      if (fs::is_directory(dir / "tables", ec)) return dir.string();
  }
  return ABC_CONTENT_DIR;
}

std::string defaultDataDir() {
  const fs::path base = xdgDataHome();
  if (base.empty()) return "";
  const fs::path dir = base / "abecedary";
  const fs::path older = base / "Abecedary" / "abecedary";  // SDL_GetPrefPath("Abecedary", "abecedary")
  std::error_code ec;
  if (!fs::exists(dir, ec) && fs::is_directory(older, ec)) {
    fs::rename(older, dir, ec);
    if (ec) return older.string();       // where the progress still is
    fs::remove(base / "Abecedary", ec);  // only when nothing else is left in it
  }
  return dir.string();
}

}  // namespace app
