/*
 * Looks for libcurl while the program runs and fills a table of its functions. open() has load()
 * run once, and every call gets that one outcome: the complete table, or null when no library
 * opens, a function is missing or curl's own set-up fails.
 */
#include "platform/sdl/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace platform::sdl {

namespace {

// The names the library goes by: the one the game is built against first, then the flavours
// Debian ships beside it.
constexpr const char* kNames[] = {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl-nss.so.4", "libcurl.so"};

// F is taken from the table's member, so each address is cast to the type declared there. A
// missing name gives false, which ends the chain in load().
template <class F>
bool find(void* handle, const char* name, F& out) {
  out = reinterpret_cast<F>(::dlsym(handle, name));
  return out != nullptr;
}

bool load(CurlLibrary& lib) {
  void* handle = nullptr;
  // The first name that opens is the one used. RTLD_NOW binds everything at once, so a broken
  // library fails here and not at a later call.
  for (const char* name : kNames)
    if ((handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  if (!handle) return false;
  const bool all = find(handle, "curl_global_init", lib.global_init) &&
                   find(handle, "curl_global_cleanup", lib.global_cleanup) &&
                   find(handle, "curl_easy_init", lib.easy_init) && find(handle, "curl_easy_setopt", lib.easy_setopt) &&
                   find(handle, "curl_easy_getinfo", lib.easy_getinfo) &&
                   find(handle, "curl_easy_cleanup", lib.easy_cleanup) &&
                   find(handle, "curl_multi_init", lib.multi_init) &&
                   find(handle, "curl_multi_setopt", lib.multi_setopt) &&
                   find(handle, "curl_multi_add_handle", lib.multi_add_handle) &&
                   find(handle, "curl_multi_remove_handle", lib.multi_remove_handle) &&
                   find(handle, "curl_multi_perform", lib.multi_perform) &&
                   find(handle, "curl_multi_info_read", lib.multi_info_read) &&
                   find(handle, "curl_multi_cleanup", lib.multi_cleanup) && find(handle, "curl_url", lib.url) &&
                   find(handle, "curl_url_set", lib.url_set) && find(handle, "curl_url_get", lib.url_get) &&
                   find(handle, "curl_url_cleanup", lib.url_cleanup) && find(handle, "curl_free", lib.free);
  // Initialised once for the process, as curl asks, and kept: global cleanup is not thread-safe.
  return all && lib.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

}  // namespace

const CurlLibrary* CurlLibrary::open() {
  static CurlLibrary lib;
  static bool ok = false;
  static std::once_flag once;
  // Callers on other threads wait here until the first has finished loading, so none sees a
  // half-filled table.
  std::call_once(once, [] { ok = load(lib); });
  return ok ? &lib : nullptr;
}

}  // namespace platform::sdl
