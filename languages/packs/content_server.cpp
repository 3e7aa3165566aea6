/*
 * Tells whether the content server can be asked at all, and builds its base address so that
 * trailing slashes in the configured server do not double up.
 */
#include "languages/packs/content_server.h"

#include "core/app_config.h"

namespace languages {

bool networkConnected(engine::Game& game) {
  // http is tested before http() is used, so a platform without it counts as not connected.
  return !game.service<core::AppConfig>().server.empty() && game.platform().http && game.http().connected();
}

std::string contentBase(engine::Game& game) {
  std::string server = game.service<core::AppConfig>().server;
  if (server.empty()) return {};
  while (!server.empty() && server.back() == '/') server.pop_back();
  return server + "/loc/primer_loc/";
}

}  // namespace languages
