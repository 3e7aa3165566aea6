/*
 * Decides whether a language can be used now: a built-in code at once, another when its listed
 * files are in storage.
 */
#include "languages/loaded.h"

#include "content/alphabet.h"

namespace languages {

bool safePathPart(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

bool loaded(engine::Game& game, const std::string& code, const std::vector<std::string>& files) {
  if (content::is_local_lng(code)) return true;
  if (!safePathPart(code)) return false;
  // Files sit under a folder named by the code, as in "fr/gopa.ini"; with no files listed the
  // answer is true.
  for (const auto& name : files)
    if (!safePathPart(name) || !game.storage().exists(code + "/" + name)) return false;
  return true;
}

}  // namespace languages
