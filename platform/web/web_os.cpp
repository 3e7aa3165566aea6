#include "platform/web/web_os.h"

#include <emscripten.h>

namespace platform::web {

namespace {

// The page's content loader (web/shell.html) answers, and starts the fetch when it must.
EM_JS(int, pageContentReady, (const char* language), {
  return Module.abcContentReady ? (Module.abcContentReady(UTF8ToString(language)) ? 1 : 0) : 1;
});

}  // namespace

bool WebOs::contentReady(const std::string& language) { return pageContentReady(language.c_str()) != 0; }

}  // namespace platform::web
