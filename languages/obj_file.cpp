/*
 * Downloads the voice files of a language, one entity per file, and reports on them as a group.
 * startDownloads starts the missing ones, onAsync follows each transfer, and completed checks the
 * stored size and may start it again. file_get is -1 when an entity has nothing under way, which
 * is what dl_finished tests; failures reach the loading scene through error in the shared language
 * state.
 */
#include "languages/obj_file.h"

#include <filesystem>

#include "core/helpers.h"
#include "engine/game.h"
#include "languages/content_server.h"
#include "languages/language_state.h"
#include "languages/pack_format.h"

namespace languages {

namespace {
constexpr int kHttpOk = 200;

// The size of a storage file, -1 when it is not a regular file.
std::int64_t storedSize(engine::Game& game, const std::string& name) {
  const auto full = game.storage().resolve(name);
  std::error_code ec;
  // The error_code forms report trouble through ec instead of throwing, so an unreadable file also
  // ends as -1.
  if (!full || !std::filesystem::is_regular_file(*full, ec)) return -1;
  const auto size = std::filesystem::file_size(*full, ec);
  return ec ? -1 : static_cast<std::int64_t>(size);
}
}  // namespace

bool obj_file::startDownload(const std::string& code) {
  auto& g = game();
  const auto target = g.storage().resolve(storageName(code));
  // Both parts are checked before a folder is made or a request sent, since they go into the
  // storage path and the address alike.
  if (!safePathPart(code) || !safePathPart(name) || !target) return false;
  g.storage().makeDirectory(code);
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
      // The announced length is taken from the first progress event only; later events are still
      // measured against the size limit.
      need_size = r.total;
      got_packet = true;
    }
    // Bigger than a pack's file may be: stopped at once rather than stored.
    if (r.total > kMaxPackFileBytes || r.received > kMaxPackFileBytes) {
      game().http().cancel(file_get);
      core::sd(game(), "Too big: " + storageName(languageState(game()).to_load));
      failed();
    }
    return;
  }
  // Status 0 is let through to the ok test below, so a result without an HTTP status is judged by
  // ok alone.
  if (r.status != kHttpOk && r.status != 0) {
    auto& state = languageState(game());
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
  auto& state = languageState(game());
  if (state.dl_all) state.error = true;
  game().storage().remove(storageName(state.current_mod));
  // Back to -1, so a failed file counts as finished in dl_finished; the failure itself shows only
  // in the error flag.
  got_packet = false, file_get = -1, need_size = 0;
}

void obj_file::completed(const platform::HttpResult&) {
  auto& g = game();
  auto& state = languageState(g);
  const std::string stored = storageName(state.current_mod);
  const std::int64_t size = storedSize(g, stored);
  // Empty or missing files are bad, and so is a length other than announced: 4200 bytes stored of
  // 5000. An announced length of 0 or less is unknown and not compared.
  const bool bad = size <= 0 || (need_size > 0 && size != need_size) || size > kMaxPackFileBytes;
  bool retried = false;
  if (bad) {
    g.storage().remove(stored);
    // err_cnt goes 0, 1, 2 before the limit of 3 stops it, so a file is fetched at most four
    // times: once and three retries.
    if (err_cnt < kMaxRetries) {
      ++err_cnt;
      core::sd(g, "LOADING AGAIN: ERR_CNT=" + std::to_string(err_cnt) + ":FILE NAME=" + storageName(state.to_load));
      // A retry starts only when no file stands in the target place.
      if (!g.storage().exists(storageName(state.to_load))) {
        retried = startDownload(state.to_load);
        if (retried) core::sd(g, contentBase(g) + storageName(state.to_load));
      }
    } else if (state.dl_all) {
      state.error = true;
    } else {
      core::sd(g, "Разрыв соединения");
    }
  }
  got_packet = false, need_size = 0;
  // A retry has already put its new handle in file_get; clearing it would make onAsync ignore that
  // download.
  if (!retried) file_get = -1;
}

void startDownloads(engine::Game& game) {
  auto& state = languageState(game);
  game.each<obj_file>([&](obj_file& f) {
    state.error = false;
    if (!game.storage().exists(f.storageName(state.to_load)) && !f.startDownload(state.to_load)) state.error = true;
  });
  state.dl_all = true;
}

// Counts files by presence alone, without checking sizes, so a file still being written may count
// too.
int get_mod_loaded_cnt(engine::Game& game, const std::string& code) {
  int n = 0;
  game.each<obj_file>([&](obj_file& f) {
    if (game.storage().exists(f.storageName(code))) ++n;
  });
  return n;
}

bool dl_finished(engine::Game& game) {
  // With no file entities this stays true.
  bool finished = true;
  game.each<obj_file>([&](obj_file& f) {
    if (f.file_get != -1) finished = false;
  });
  return finished;
}

}  // namespace languages
