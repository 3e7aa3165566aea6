// The language globals of a run that the language list and the downloads share.
#pragma once
#include <string>

#include "engine/game.h"

namespace content {

struct LanguageState {
  std::string current_mod;  // the language whose content is in use or being loaded
  std::string to_load;      // the language the loading scene is to download
  // Where the language button stands; the list is laid out from it.
  double langx = 0, langy = 0;
  bool langPositionKnown = false;
  // The loading scene's downloads.
  bool error = false;   // a download of the language being loaded failed or was cancelled
  bool dl_all = false;  // the whole file list of the language is being fetched
  bool unloadable = false;  // a file kept arriving with bytes that are not what its name says
};

inline LanguageState& languageState(engine::Game& game) { return game.service<LanguageState>(); }

}  // namespace content
