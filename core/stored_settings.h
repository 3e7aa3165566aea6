// What the folders below progress/ keep and read through the progress store: its top-level
// settings ("sound", "language", "startCounter", ...) and small protected map files of their own.
// The store implements it and is named here when the game is wired, so those folders need not
// include progress/.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/game.h"

namespace core {

// A top-level value: boolean, integer or text.
using Setting = std::variant<bool, int, std::string>;
// One protected map file's contents: text keys to settings.
using FlatMap = std::map<std::string, Setting>;

class StoredSettings {
 public:
  virtual ~StoredSettings() = default;
  // A key that is not set (or holds a value of another type) reads as false, 0 or "".
  virtual bool getBool(const std::string& key) const = 0;  // an integer counts as true when not 0
  virtual int getInt(const std::string& key) const = 0;    // a boolean gives 1 or 0
  virtual std::string getText(const std::string& key) const = 0;
  // One protected map file (or its good copy); nothing when missing or damaged.
  virtual std::optional<FlatMap> readMap(const std::string& name) = 0;
  // Writes one protected map file; false when the storage refuses it.
  virtual bool writeMap(const std::string& name, const FlatMap& map) = 0;
};

// Names the game's store: find is asked each time, so the store may be made on first use.
void provideStoredSettings(engine::Game& game, std::function<StoredSettings&(engine::Game&)> find);
// The game's store; in a game wired without one (a tool painting art), every setting reads as
// unset and no file is kept.
StoredSettings& storedSettings(engine::Game& game);

}  // namespace core
