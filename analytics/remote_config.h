// Remote configuration: local defaults (remote_def) and the client that overrides them.
// The source is the command line's --remote-config: a JSON file or an http(s) address holding
// one JSON object of keys to text values (other JSON values count as their JSON text). An address
// is fetched once after start-up through the platform's Http, a file is read then and taken a
// frame later; a fetched object is kept in the app's
// storage ("remote_config.bin") for the next start, and a "remote_config" notification with
// "fetch" "1" follows. Until then the values kept from the last run, or the defaults, hold.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"

namespace analytics {

inline constexpr const char* kRemoteStoreFile = "remote_config.bin";
inline constexpr const char* kRemoteNotification = "remote_config";

// The values of a remote settings body: a JSON object of at most 64 KB nested within the JSON
// depth limit, each value as text (JSON text when it is not a string, nulls left out); nothing,
// and the reason, when the body is refused whole.
std::optional<std::map<std::string, std::string>> readRemoteValues(const std::string& body, std::string& why);

class RemoteConfig {
 public:
  explicit RemoteConfig(engine::Game& game) : game_(game) {}

  // Key to default text, in the order they were added.
  std::vector<std::pair<std::string, std::string>> remote_def;

  // The client. initialise takes the defaults as "key,value,key,value" text, loads the values kept
  // from the last fetch and starts a fetch when a source is configured.
  void initialise(const std::string& defaults, int second);
  // The client's text for a key: fetched, else kept, else its default; "" for an unknown key.
  std::string getString(const std::string& key) const;
  // The key's text as a number, or nothing when it is missing or not a number.
  std::optional<double> getNumber(const std::string& key) const;
  // Takes the HTTP result of its own fetch; false for any other event.
  bool handle(const engine::AsyncEvent& event);
  bool fetching() const { return request_ >= 0 || fileRead_; }
  // Why the last body was refused or never came ("cannot read ...", "... is not a JSON object"),
  // "" when the last one was taken or none has come yet.
  const std::string& refusal() const { return refusal_; }

 private:
  engine::Game& game_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> values_;  // fetched or kept from the last run
  int request_ = -1;
  bool fileRead_ = false;
  std::string source_;
  std::string refusal_;
  void refuse(std::string why);
  bool take(const std::string& body);
};

// Registers the default text of a key.
void f_add_rem_def(engine::Game& game, const std::string& key, const std::string& value);
// All defaults as key,value pairs joined by commas, in the order they were added.
std::string f_build_rem_def(engine::Game& game);
// The client's text for a key, or its default when that is empty, "0" or not set. Logs both.
std::string f_GetRemote(engine::Game& game, const std::string& key);

}  // namespace analytics
