/*
 * Stores name lists as JSON text and reads them back, with a fallback list when the file is
 * missing or does not parse.
 */
#include "languages/list/saved_lists.h"

#include <nlohmann/json.hpp>

#include "core/helpers.h"
#include "core/language_records.h"
#include "platform/bounded_read.h"

namespace languages {

namespace {
Names readList(engine::Game& game, const char* file, Names fallback) {
  if (!game.storage().exists(file)) return fallback;
  if (auto names = parseListText(core::read_file(game, file))) return *names;
  // Reached when the file exists but is not a JSON array; a missing file falls back without a
  // message.
  core::sd(game, std::string("unreadable list: ") + file);
  return fallback;
}
}  // namespace

std::string listText(const Names& names) { return nlohmann::json(names).dump(); }

std::optional<Names> parseListText(const std::string& text) {
  const auto json = platform::parseJson(text);
  if (!json || !json->is_array()) return std::nullopt;
  Names names;
  for (const auto& item : *json) {
    if (names.size() == platform::kListCap) break;
    // Items of the wrong type or length are dropped singly: ["en", 5] gives just "en", and an
    // array with no usable item gives an empty list, not the fallback.
    if (item.is_string() && item.get_ref<const std::string&>().size() <= platform::kNameCap)
      names.push_back(item.get<std::string>());
  }
  return names;
}

Names savedLangs(engine::Game& game) { return readList(game, kLangsListFile, core::languageRecords(game).codes()); }
Names savedFiles(engine::Game& game) { return readList(game, kFilesListFile, {"gopa.ini"}); }
void saveLangs(engine::Game& game, const Names& langs) { core::writeTextFile(game, kLangsListFile, listText(langs)); }
void saveFiles(engine::Game& game, const Names& files) { core::writeTextFile(game, kFilesListFile, listText(files)); }

}  // namespace languages
