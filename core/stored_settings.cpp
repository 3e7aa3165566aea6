/*
 * Keeps with the game a function that finds its settings store, and falls back on a store that
 * reads as unset and refuses writes while no function has been provided.
 */
#include "core/stored_settings.h"

namespace core {

namespace {

struct NoStoredSettings final : StoredSettings {
  bool getBool(const std::string&) const override { return false; }
  int getInt(const std::string&) const override { return 0; }
  std::string getText(const std::string&) const override { return ""; }
  std::optional<FlatMap> readMap(const std::string&) override { return std::nullopt; }
  bool writeMap(const std::string&, const FlatMap&) override { return false; }
};

struct StoredSettingsSource {
  std::function<StoredSettings&(engine::Game&)> find;
  NoStoredSettings none;
};

}  // namespace

void provideStoredSettings(engine::Game& game, std::function<StoredSettings&(engine::Game&)> find) {
  game.service<StoredSettingsSource>().find = std::move(find);
}

StoredSettings& storedSettings(engine::Game& game) {
  auto& source = game.service<StoredSettingsSource>();
  // Calling an empty std::function would throw, hence the test before it.
  return source.find ? source.find(game) : source.none;
}

}  // namespace core
