/*
 * Looks settings up in two layers, received values over the defaults given at start, with
 * f_GetRemote adding the remote_def list as a last resort. initialise fills both layers and starts
 * at most one read; the result comes back as an asynchronous event, which must be passed to handle
 * so that take can swap in the new values and store them. f_add_rem_def calls have to come before
 * f_build_rem_def for their keys to be in the text that initialise splits. A failed read or a
 * refused body leaves the values untouched; the reason is logged and kept.
 */
#include "analytics/remote_config.h"

#include <cstdlib>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/app_config.h"
#include "core/stored_settings.h"
#include "platform/bounded_read.h"

namespace analytics {

namespace {

std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // On the last piece comma is npos, so the length is huge and substr cuts it at the end of the
    // text. Empty pieces are kept, which holds keys and values in step: "a,,b,2" gives a an empty
    // value and b the value 2.
    out.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

bool isWebAddress(const std::string& source) {
  return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

constexpr const char* kFileRead = "remote_config_file";

}  // namespace

void RemoteConfig::initialise(const std::string& defaults, int) {
  const auto items = splitCommas(defaults);
  // A last key without a value is left out: "a,1,b" sets only a.
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) defaults_[items[i]] = items[i + 1];
  values_.clear();
  // Kept values are loaded before the fetch starts, so lookups can use them at once and still can
  // if the fetch fails.
  if (auto kept = core::storedSettings(game_).readMap(kRemoteStoreFile))
    for (const auto& [key, value] : *kept)
      if (auto* text = std::get_if<std::string>(&value)) values_[key] = *text;
  source_ = game_.service<core::AppConfig>().remoteConfig;
  if (source_.empty()) return;
  if (isWebAddress(source_)) {
    request_ = game_.http().get(source_);
    return;
  }
  // A local file (the developer's own) is read now and taken in a later frame, as a fetch would be.
  engine::AsyncEvent read;
  read.name = kFileRead;
  auto file = platform::readRegularFile(source_, platform::kSettingsCap);
  read.values["ok"] = file.bytes ? "1" : "0";
  // On failure the body carries the error text, which handle puts in the refusal.
  read.values["body"] = file.bytes ? std::move(*file.bytes) : file.error;
  game_.postAsync(std::move(read));
  fileRead_ = true;
}

std::string RemoteConfig::getString(const std::string& key) const {
  if (auto it = values_.find(key); it != values_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return "";
}

std::optional<double> RemoteConfig::getNumber(const std::string& key) const {
  const std::string text = getString(key);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "12px" stops at p and gives nothing, and so do "inf", "nan"
  // and overflowing values such as "1e999".
  if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool RemoteConfig::handle(const engine::AsyncEvent& event) {
  std::string body;
  if (event.kind == engine::AsyncKind::Notification && event.name == kFileRead && fileRead_) {
    fileRead_ = false;
    if (event.number("ok") != 1) {
      refuse("cannot read " + source_ + ": " + event.values.at("body"));
      return true;
    }
    body = event.values.at("body");
  } else if (event.kind == engine::AsyncKind::Http && request_ >= 0 && event.http.id == request_) {
    // Progress events of the own request are consumed here; the id is kept until the finished one
    // arrives.
    if (!event.http.finished) return true;
    request_ = -1;
    if (!event.http.ok) {
      refuse("cannot fetch " + source_ + " (status " + std::to_string(event.http.status) + ")");
      return true;
    }
    body = event.http.body;
  } else {
    return false;
  }
  if (!take(body)) return true;
  engine::AsyncEvent done;
  done.kind = engine::AsyncKind::Notification;
  done.name = kRemoteNotification;
  done.values["fetch"] = "1";
  game_.postAsync(std::move(done));
  return true;
}

std::optional<std::map<std::string, std::string>> readRemoteValues(const std::string& body, std::string& why) {
  if (body.size() > platform::kSettingsCap) {
    why = "is larger than " + std::to_string(platform::kSettingsCap) + " bytes";
    return std::nullopt;
  }
  const auto json = platform::parseJson(body);
  if (!json || !json->is_object()) {
    why = "is not a JSON object of at most " + std::to_string(platform::kJsonDepth) + " levels";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json->items()) {
    if (value.is_null()) continue;
    values[key] = value.is_string() ? value.get<std::string>()
                                    : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return values;
}

void RemoteConfig::refuse(std::string why) {
  game_.log().line("remote config: " + why);
  refusal_ = std::move(why);
}

bool RemoteConfig::take(const std::string& body) {
  std::string why;
  auto fetched = readRemoteValues(body, why);
  if (!fetched) {
    refuse(source_ + " " + why + "; the values stay as they were");
    return false;
  }
  refusal_.clear();
  // Replaces the whole set rather than merging: a key the new object lacks or holds as null falls
  // back to its default.
  values_ = std::move(*fetched);
  core::FlatMap kept;
  for (const auto& [key, value] : values_) kept[key] = value;
  core::storedSettings(game_).writeMap(kRemoteStoreFile, kept);
  return true;
}

void f_add_rem_def(engine::Game& game, const std::string& key, const std::string& value) {
  auto& defs = game.service<RemoteConfig>().remote_def;
  for (auto& [k, v] : defs)
    if (k == key) {
      v = value;
      return;
    }
  defs.emplace_back(key, value);
}

std::string f_build_rem_def(engine::Game& game) {
  std::string text;
  for (const auto& [key, value] : game.service<RemoteConfig>().remote_def) {
    if (!text.empty()) text += ',';
    text += key + "," + value;
  }
  return text;
}

std::string f_GetRemote(engine::Game& game, const std::string& key) {
  auto& remote = game.service<RemoteConfig>();
  const std::string received = remote.getString(key);
  game.log().line("remote " + key + ": received \"" + received + "\"");
  // An empty or "0" answer counts as not set, so a received "0" cannot override a remote_def text
  // of "5"; the result is "5".
  if (!received.empty() && received != "0") return received;
  std::string fallback;
  for (const auto& [k, v] : remote.remote_def)
    if (k == key) fallback = v;
  game.log().line("remote " + key + ": default \"" + fallback + "\"");
  return fallback;
}

}  // namespace analytics
