/*
 * Fetches a pack's files into storage, one download per entity, and judges each arrival by size
 * and then by content. startDownloads sends the requests, onAsync passes the replies to completed
 * or failed, and retry goes back to startDownload. The entities meet the loading scene through the
 * shared language state: to_load names the folder to fetch into, current_mod the folder checked
 * and cleared, so both must hold the same code while downloads run. A file_get of -1 means no
 * reply is awaited.
 */
#include "languages/packs/obj_file.h"

#include <filesystem>

#include "content/language_state.h"
#include "core/helpers.h"
#include "engine/game.h"
#include "languages/packs/content_server.h"
#include "languages/packs/pack_check.h"
#include "languages/packs/pack_format.h"

namespace languages {

namespace {
constexpr int kHttpOk = 200;

// The size of a storage file, -1 when it is not a regular file.
std::int64_t storedSize(engine::Game& game, const std::string& name) {
  const auto full = game.storage().resolve(name);
  std::error_code ec;
  // The error_code overloads report a failure without throwing, so a file that vanishes between
  // the two calls ends as -1, which completed treats as bad.
  if (!full || !std::filesystem::is_regular_file(*full, ec)) return -1;
  const auto size = std::filesystem::file_size(*full, ec);
  return ec ? -1 : static_cast<std::int64_t>(size);
}
}  // namespace

bool obj_file::startDownload(const std::string& code) {
  auto& g = game();
  const auto target = g.storage().resolve(storageName(code));
  if (!safePathPart(code) || !safePathPart(name) || !target) return false;
  g.storage().makeDirectory(code);
  // storedPackFileFits remembers files that fitted, so the old verdict must go before new bytes
  // take the same name.
  forgetPackFileCheck(g, code, name);
  const std::string url = contentBase(g) + storageName(code);
  file_get = g.http().download(url, target->string());
  got_packet = false;
  return file_get != -1;
}

void obj_file::onAsync(const engine::AsyncEvent& event) {
  if (event.kind != engine::AsyncKind::Http || file_get == -1 || event.http.id != file_get) return;
  const auto& r = event.http;
  if (!r.finished) {
    if (!got_packet) {
      need_size = r.total;
      got_packet = true;
    }
    // Bigger than a pack's file may be: stopped at once rather than stored.
    if (r.total > kMaxPackFileBytes || r.received > kMaxPackFileBytes) {
      game().http().cancel(file_get);
      core::sd(game(), "Too big: " + storageName(content::languageState(game()).to_load));
      failed();
    }
    return;
  }
  // Status 0 goes on to the ok test below. Any other status but 200 removes what was stored,
  // because get_mod_loaded_cnt goes by existence and would count it as a loaded file.
  if (r.status != kHttpOk && r.status != 0) {
    auto& state = content::languageState(game());
    if (state.dl_all)
      state.error = true;
    else
      core::sd(game(), "Ошибка http: " + std::to_string(r.status));
    game().storage().remove(storageName(state.current_mod));
    got_packet = false, file_get = -1, need_size = 0;
    return;
  }
  if (!r.ok) return failed();
  completed(r);
}

void obj_file::failed() {
  auto& state = content::languageState(game());
  if (state.dl_all) state.error = true;
  game().storage().remove(storageName(state.current_mod));
  got_packet = false, file_get = -1, need_size = 0;
}

void obj_file::completed(const platform::HttpResult&) {
  auto& g = game();
  auto& state = content::languageState(g);
  const std::string stored = storageName(state.current_mod);
  const std::int64_t size = storedSize(g, stored);
  // An announced length of 0 or less is not compared. With need_size 8000 a stored 5000 is bad;
  // with need_size 0 the same 5000 goes on to the content check.
  const bool bad = size <= 0 || (need_size > 0 && size != need_size) || size > kMaxPackFileBytes;
  bool retried = false;
  if (bad) {
    g.storage().remove(stored);
    // err_cnt is not reset between arrivals: the first three bad ones are fetched again, the
    // fourth is given up.
    if (err_cnt < kMaxRetries) {
      ++err_cnt;
      retried = retry("LOADING AGAIN: ERR_CNT=" + std::to_string(err_cnt) + ":FILE NAME=" + storageName(state.to_load));
    } else if (state.dl_all) {
      state.error = true;
    } else {
      core::sd(g, "Разрыв соединения");
    }
  } else if (!storedPackFileFits(g, state.current_mod, name)) {
    // Whole, but not what its name says: fetched once more, then the language cannot be loaded.
    g.storage().remove(stored);
    if (wrong_bytes < kMaxWrongBytes) {
      ++wrong_bytes;
      retried = retry("LOADING AGAIN: WRONG BYTES:FILE NAME=" + storageName(state.to_load));
    } else {
      state.unloadable = true;
      if (state.dl_all) state.error = true;
    }
  }
  got_packet = false, need_size = 0;
  // A started retry has put its new handle into file_get; clearing it would make onAsync ignore
  // the reply and dl_finished report the end too early.
  if (!retried) file_get = -1;
}

bool obj_file::retry(const std::string& why) {
  auto& g = game();
  const std::string code = content::languageState(g).to_load;
  core::sd(g, why);
  if (g.storage().exists(storageName(code))) return false;
  const bool started = startDownload(code);
  if (started) core::sd(g, contentBase(g) + storageName(code));
  return started;
}

void startDownloads(engine::Game& game) {
  auto& state = content::languageState(game);
  game.each<obj_file>([&](obj_file& f) {
    state.error = false;
    const std::string stored = f.storageName(state.to_load);
    // A file an older build kept whatever its bytes is fetched again.
    if (game.storage().exists(stored) && !storedPackFileFits(game, state.to_load, f.name)) game.storage().remove(stored);
    // A file already present starts nothing, so its file_get stays -1 and counts as finished.
    if (!game.storage().exists(stored) && !f.startDownload(state.to_load)) state.error = true;
  });
  state.dl_all = true;
}

int get_mod_loaded_cnt(engine::Game& game, const std::string& code) {
  int n = 0;
  game.each<obj_file>([&](obj_file& f) {
    if (game.storage().exists(f.storageName(code))) ++n;
  });
  return n;
}

bool dl_finished(engine::Game& game) {
  bool finished = true;
  game.each<obj_file>([&](obj_file& f) {
    if (f.file_get != -1) finished = false;
  });
  return finished;
}

}  // namespace languages
