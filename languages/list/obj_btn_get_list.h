// obj_btn_get_list: gets the list of offered languages and of a language's voice files for the
// language list. With the content server connected it asks the server and keeps the answer (and
// saves it for offline use); otherwise, or when the answer is unusable, it lists the ready
// languages of the saved lists. Stands far outside the view; "pressed" by the language button.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/entity.h"
#include "nlohmann/json.hpp"

namespace languages {

class obj_btn_get_list : public engine::Entity {
 public:
  static constexpr double kX = -1000;

  std::optional<nlohmann::json> list;  // the parsed reply; none until one was read
  int list_handle = -1;
  std::vector<std::string> langs;
  std::vector<std::string> files;
  std::string pre_mod;

  void onCreate() override { visible = false; }
  void onDestroy() override;
  void onAsync(const engine::AsyncEvent& event) override;

  void press();
  bool requestPending() const { return list_handle != -1; }
  // Stops waiting for the server and shows the offline list, as when the server fails; a late
  // answer is ignored.
  void showSavedInstead();

  // Reads a parsed reply: its languages (outside the loading scene) and its file list, makes one
  // file entity per listed file, then lists the languages.
  void load_lang_list(const nlohmann::json& reply);
  // Takes and saves the reply's lists without showing anything.
  void keepLists(const nlohmann::json& reply);
  // The offline list: the saved lists (or their defaults), ready languages only.
  void show_loaded_langs();

 private:
  void failed();
};

// The list reply's text made readable: every "null" becomes "0"; nothing unless it is a JSON array
// within the pack format's limits (size, nesting, list lengths, plain names).
std::optional<nlohmann::json> parseListReply(std::string text);

}  // namespace languages
