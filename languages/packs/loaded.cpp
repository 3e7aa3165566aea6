#include "languages/packs/loaded.h"

#include "content/alphabet.h"
#include "languages/packs/pack_check.h"

namespace languages {

bool safePathPart(const std::string& name) {
  if (name.empty() || name.size() > kMaxPackNameLength || name[0] == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
    if (!plain) return false;
  }
  return true;
}

bool loaded(engine::Game& game, const std::string& code, const std::vector<std::string>& files) {
  if (content::is_local_lng(game, code)) return true;
  if (!safePathPart(code)) return false;
  // A file an older build kept whatever its bytes (a login page's HTML) does not make a language ready.
  for (const auto& name : files)
    if (!storedPackFileFits(game, code, name)) return false;
  return true;
}

}  // namespace languages
