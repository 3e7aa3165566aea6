// obj_file: one voice file of a language pack. In the loading scene it downloads its file into the
// language's folder, checks the size against the announced length (and the pack's size limit) and
// tries a bad arrival again, at most three times; bytes that are not what the name says
// (languages/packs/pack_check.h) are fetched again once, then the language counts as unloadable. Not drawn.
#pragma once
#include <cstdint>
#include <string>

#include "engine/entity.h"

namespace languages {

class obj_file : public engine::Entity {
 public:
  static constexpr int kMaxRetries = 3;
  // Bytes that are not what the name says (a login page's HTML) are fetched again only once.
  static constexpr int kMaxWrongBytes = 1;

  explicit obj_file(std::string fileName) : name(std::move(fileName)) {}

  std::string name;
  int file_get = -1;
  bool got_packet = false;
  std::int64_t need_size = -1;
  int err_cnt = 0;
  int wrong_bytes = 0;  // arrivals whose bytes were not what the name says

  void onCreate() override { visible = false; }
  void onAsync(const engine::AsyncEvent& event) override;

  // Starts the download of {code}/{name}; false when it could not be started.
  bool startDownload(const std::string& code);
  // The storage name of this file in a language's folder.
  std::string storageName(const std::string& code) const { return code + "/" + name; }

 private:
  void failed();
  void completed(const platform::HttpResult& result);
  bool retry(const std::string& why);
};

// Every file entity starts fetching its file of the language to load unless it is already there.
void startDownloads(engine::Game& game);
// The number of file entities whose file is present in the language's folder.
int get_mod_loaded_cnt(engine::Game& game, const std::string& code);
// No file entity has a download under way.
bool dl_finished(engine::Game& game);

}  // namespace languages
