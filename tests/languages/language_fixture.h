// The language list as a child uses it: open it, find an entry, tap it; and a content server's
// fixtures for the list and a language's files.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/app_config.h"
#include "languages/list/obj_english.h"
#include "tests/menu/menu_fixture.h"

namespace language_test {

using menu_test::MenuGame;
using menu_test::MenuOptions;

inline std::vector<std::string> entries(MenuGame& m) {
  std::vector<std::string> out;
  m.game().each<languages::obj_english>([&](languages::obj_english& e) { out.push_back(e.code); });
  return out;
}

inline languages::obj_english* entry(MenuGame& m, const std::string& code) {
  languages::obj_english* found = nullptr;
  m.game().each<languages::obj_english>([&](languages::obj_english& e) {
    if (e.code == code) found = &e;
  });
  return found;
}

inline void tapEntry(MenuGame& m, const std::string& code) {
  auto* e = entry(m, code);
  ASSERT_TRUE(e) << code;
  m.tap(e->x + 80, e->y + 26);
  m.step(4);
}

inline void openList(MenuGame& m) {
  m.step(5);
  m.tap(60, 45);
  m.step(2);
}

inline constexpr const char* kServer = "http://127.0.0.1:9";
inline constexpr const char* kBase = "http://127.0.0.1:9/loc/primer_loc/";

// The list reply offering English and French with these files.
inline std::string listReply(const std::vector<std::string>& files) {
  std::string f = R"(["f")";
  for (const auto& name : files) f += ",\"" + name + "\"";
  return R"([[1,"English","en"],[5,"Français","fr"],)" + f + "]]";
}

inline void useServer(MenuGame& m) { m.game().service<core::AppConfig>().server = kServer; }

// Bytes a pack's file of this name may hold, taken from the French pack of the built server tree:
// a real voice for .ogg, a real picture for .png, its word table for words.tsv; any bytes else.
inline std::string packBytes(const std::string& name) {
  const std::filesystem::path fr = std::filesystem::path(ABC_SERVER_DIR) / "loc" / "primer_loc" / "fr";
  const char* source = name.ends_with(".ogg") ? "great.ogg" : name.ends_with(".png") ? "pic_1_1.png"
                       : name == "words.tsv" ? "words.tsv" : nullptr;
  if (!source) return "x";
  std::ifstream in(fr / source, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace language_test
