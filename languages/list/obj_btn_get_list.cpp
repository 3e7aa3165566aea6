/*
 * Fetches the language list over HTTP and turns the reply into saved lists, obj_file entities and
 * visible entries. press() starts it: a reply already held is reused, otherwise, when connected, a
 * request goes out and its id in list_handle marks it as pending until onAsync takes the finished
 * answer. The text passes parseListReply before it is kept, and a failed request or reply ends in
 * failed(). The scene decides the rest: the main menu shows languages, while elsewhere the listed
 * files are downloaded and a failure leads back to the menu.
 */
#include "languages/list/obj_btn_get_list.h"

#include "content/language_state.h"
#include "core/helpers.h"
#include "engine/game.h"
#include "languages/list/create_buttons.h"
#include "languages/list/language_label.h"
#include "languages/list/saved_lists.h"
#include "languages/packs/content_server.h"
#include "languages/packs/obj_file.h"
#include "languages/packs/pack_format.h"
#include "platform/bounded_read.h"
#include "ui/overlays.h"

namespace languages {

namespace {
constexpr const char* kMainMenu = "newMainMenu";
constexpr int kHttpOk = 200;

std::string itemText(const nlohmann::json& item) {
  if (item.is_string()) return item.get<std::string>();
  // A code may arrive as a number: 12 becomes "12", and a null, already rewritten to 0 by
  // parseListReply, becomes "0".
  if (item.is_number_integer()) return std::to_string(item.get<long long>());
  return item.dump();
}

// Every language code and file name is one plain path part, and the lists stay within their caps.
bool namesUsable(const nlohmann::json& reply) {
  std::size_t languages = 0;
  for (const auto& element : reply) {
    if (!element.is_array() || element.empty()) continue;
    // A row tagged "f" carries file names from index 1; other rows with three or more items carry
    // a language code at index 2.
    if (itemText(element[0]) == "f") {
      if (element.size() - 1 > kMaxPackFiles) return false;
      for (std::size_t i = 1; i < element.size(); ++i)
        if (!safePathPart(itemText(element[i]))) return false;
    } else if (element.size() >= 3) {
      if (++languages > kMaxListedLanguages || !safePathPart(itemText(element[2]))) return false;
    }
  }
  return true;
}
}  // namespace

std::optional<nlohmann::json> parseListReply(std::string reply) {
  if (reply.size() > kMaxListReplyBytes) return std::nullopt;
  std::string text;
  text.reserve(reply.size());
  for (std::size_t at = 0; at < reply.size();) {
    if (reply.compare(at, 4, "null") == 0) {
      text += '0';
      at += 4;
    } else {
      text += reply[at++];
    }
  }
  // The bracket must be the very first character, so leading blanks also reject the reply.
  if (text.empty() || text[0] != '[') return std::nullopt;
  // Deeper than a list of lists is not a list reply.
  auto json = platform::parseJson(text, kMaxListReplyDepth);
  if (!json || !json->is_array() || !namesUsable(*json)) return std::nullopt;
  return json;
}

void obj_btn_get_list::press() {
  auto& g = game();
  if (list) {
    load_lang_list(*list);
    return;
  }
  const bool menu = g.sceneName() == kMainMenu;
  if (networkConnected(g)) {
    const std::string mode = menu ? "1" : "2";
    list_handle = g.http().get(contentBase(g) + "get_list.php?ln=" + content::languageState(g).current_mod + "&mode=" + mode);
  } else if (menu) {
    show_loaded_langs();
  } else {
    core::room_goter(g, kMainMenu);
  }
}

void obj_btn_get_list::onDestroy() {
  if (list_handle != -1) game().http().cancel(list_handle);
  list_handle = -1;
}

void obj_btn_get_list::onAsync(const engine::AsyncEvent& event) {
  if (event.kind != engine::AsyncKind::Http || list_handle == -1 || event.http.id != list_handle) return;
  auto& g = game();
  const auto& r = event.http;
  if (!r.finished) return;  // data still arriving
  // Cleared first, so requestPending() is false whichever way the answer is handled below.
  list_handle = -1;
  if (!r.ok || r.status != kHttpOk) return failed();
  auto reply = parseListReply(r.body);
  if (!reply) return failed();
  list = std::move(reply);
  // obj_lang raises the dim layer when it opens the list, so its absence in the menu is the sign
  // that the list was dismissed.
  if (g.sceneName() == kMainMenu && !ui::dimLayerUp(g)) {
    // The list was closed while the reply was on its way: kept for the next opening, nothing shown.
    keepLists(*list);
    return;
  }
  load_lang_list(*list);
  // load_lang_list has just made the file entities, so the downloads have to start after it.
  if (g.sceneName() != kMainMenu && g.exists<obj_file>()) startDownloads(g);
}

void obj_btn_get_list::showSavedInstead() {
  if (!requestPending()) return;
  failed();
}

// In the menu the offline list takes over; elsewhere pre_mod is put back as the current language
// before the scene changes to the menu.
void obj_btn_get_list::failed() {
  auto& g = game();
  list_handle = -1;
  if (g.sceneName() == kMainMenu) {
    show_loaded_langs();
  } else {
    content::languageState(g).current_mod = pre_mod;
    core::room_goter(g, kMainMenu);
  }
}

void obj_btn_get_list::keepLists(const nlohmann::json& reply) {
  auto& g = game();
  const bool loadingScene = g.sceneName() != kMainMenu;
  langs.clear();
  std::vector<std::pair<std::string, std::string>> named;
  for (const auto& element : reply) {
    if (!element.is_array() || element.empty()) continue;
    if (itemText(element[0]) == "f") {
      // Emptied only when the reply has a file row, so a reply without one keeps the earlier
      // files; of two such rows the later wins.
      files.clear();
      for (std::size_t i = 1; i < element.size() && files.size() < platform::kListCap; ++i)
        if (auto name = itemText(element[i]); name.size() <= platform::kNameCap) files.push_back(std::move(name));
      saveFiles(g, files);
    } else if (!loadingScene && element.size() >= 3 && langs.size() < platform::kListCap) {
      if (auto code = itemText(element[2]); code.size() <= platform::kNameCap) {
        named.emplace_back(code, element[1].is_string() ? element[1].get<std::string>() : std::string());
        langs.push_back(std::move(code));
      }
    }
  }
  // Outside the menu langs was left empty, so saving it there would overwrite the stored languages
  // with nothing.
  if (!loadingScene) {
    saveLangs(g, langs);
    keepLanguageNames(g, named);
  }
}

void obj_btn_get_list::load_lang_list(const nlohmann::json& reply) {
  auto& g = game();
  keepLists(reply);
  // files may still hold names from an earlier reply, so entities are made only if this reply
  // brought a file row.
  bool hasFileList = false;
  for (const auto& element : reply)
    if (element.is_array() && !element.empty() && itemText(element[0]) == "f") hasFileList = true;
  if (hasFileList)
    for (const auto& name : files) g.create<obj_file>(kX, 0, 0, name);
  // The loading scene collects no languages and lists none.
  if (g.sceneName() == kMainMenu) create_buttons(g, *this, false);
}

void obj_btn_get_list::show_loaded_langs() {
  langs = savedLangs(game());
  files = savedFiles(game());
  create_buttons(game(), *this, true);
}

}  // namespace languages
