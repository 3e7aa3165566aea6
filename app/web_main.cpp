// abecedary in a browser. The page drives the frames (emscripten_set_main_loop) instead of the
// desktop runner's blocking loop; logic still steps 60 times a second on any screen. The content
// arrives at /content pack by pack (web/pack.mjs, fetched by the page), and the child's progress
// lives in IndexedDB at /data.
#include <emscripten.h>

#include <memory>

#include "app/game_setup.h"
#include "content/alphabet.h"
#include "core/language_records.h"
#include "engine/frame_clock.h"
#include "platform/backends.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/web/idb_storage.h"
#include "progress/progress_store.h"

namespace {

constexpr const char* kContentDir = "/content";
constexpr const char* kDataDir = "/data";

struct WebApp {
  platform::Backend backend;
  platform::Platform platform;
  std::unique_ptr<engine::Game> game;
  std::unique_ptr<engine::FrameClock> clock;
  double lastMs = 0;
  bool shown = false;
};

WebApp* web = nullptr;  // lives as long as the page

EM_JS(void, tellPageStarted, (), {
  if (Module.abcStarted) Module.abcStarted();
});

EM_JS(void, tellPageFailed, (const char* what), {
  if (Module.onAbort) Module.onAbort(UTF8ToString(what));
});

void frame() {
  if (!web->game) return;  // the stored progress is still being read
  engine::Game& game = *web->game;
  const double now = emscripten_get_now();
  // Until the language in use has its pictures and voices, the game waits where it stands (its
  // clock with it) and the page shows the fetch. The language is known once the store is read.
  const std::string stored = progress::gameProgress(game).getText("language");
  if (!stored.empty() && !game.os().contentReady(content::contentLanguage(game, stored))) {
    web->lastMs = now;
    return;
  }
  const int steps = web->clock->advance((now - web->lastMs) / 1000.0);
  web->lastMs = now;
  for (int s = 0; s < steps; ++s) game.step(s + 1 == steps);
  if (steps > 0 && !stored.empty() && !web->shown) web->shown = true, tellPageStarted();
  if (!game.running()) emscripten_cancel_main_loop();
}

void start() {
  platform::WindowOptions w;
  w.dataDir = kDataDir;
  w.log = [](const std::string& line) {
    if (web->game) web->game->log().line(line);
  };
  std::string error;
  if (!web->backend.makeWindowed(w, web->platform, error)) {
    tellPageFailed(error.c_str());
    return;
  }
  web->game = std::make_unique<engine::Game>(web->platform);
  engine::Game& game = *web->game;
  game.log().toStderr();  // the browser's console, where the page's test reads it
  if (auto* r = dynamic_cast<platform::sdl::SdlRenderer*>(web->platform.renderer.get()))
    game.log().line("renderer: " + r->driverName());
  core::AppConfig config;
  config.contentDir = kContentDir;
  config.strokeEditor = false;  // editing strokes needs a desktop
  app::setupGame(game, config);
  game.startScene(app::kFirstScene);
  web->clock = std::make_unique<engine::FrameClock>(game.fps());
  web->lastMs = emscripten_get_now() - 1000.0 / game.fps();  // the first frame steps at once
}

}  // namespace

int main() {
  web = new WebApp;
  platform::web::mountIdbStorage(kDataDir, start);
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}
