#include "languages/list/language_label.h"

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "content/alphabet.h"
#include "core/helpers.h"
#include "engine/sprite.h"
#include "platform/bounded_read.h"

namespace languages {

namespace {
constexpr const char* kNamesFile = "langs.names";
constexpr platform::Rgba kInk{58, 46, 84, 255};
constexpr platform::Rgba kWhite{255, 255, 255, 255};

struct LanguageNames {
  std::map<std::string, std::string> byCode;
  bool read = false;
};

// The names kept, read once a run from "langs.names" (a JSON object of code to name, bounded).
std::map<std::string, std::string>& names(engine::Game& game) {
  auto& kept = game.service<LanguageNames>();
  if (kept.read) return kept.byCode;
  kept.read = true;
  if (!game.storage().exists(kNamesFile)) return kept.byCode;
  const auto json = platform::parseJson(core::read_file(game, kNamesFile));
  if (!json || !json->is_object()) {
    core::sd(game, std::string("unreadable list: ").append(kNamesFile));
    return kept.byCode;
  }
  for (const auto& [code, name] : json->items()) {
    if (kept.byCode.size() == platform::kListCap) break;
    if (code.size() <= platform::kNameCap && name.is_string() && name.get_ref<const std::string&>().size() <= platform::kNameCap)
      kept.byCode[code] = name.get<std::string>();
  }
  return kept.byCode;
}

// A text fitted into a width: the size shrinks until it fits, down to half.
void fittedText(engine::Game& game, double x, double y, const std::string& text, int size, double width,
                platform::Rgba colour) {
  engine::TextLook look{size, true, false, colour};
  for (; look.size > size / 2; --look.size) {
    double w = 0, h = 0;
    game.draw().measureText(text, look, w, h);
    if (w <= width) break;
  }
  game.draw().text(x, y, text, look);
}
}  // namespace

std::string languageSpriteName(const core::LanguageRecords& records, const std::string& code) {
  return content::is_local_lng(records, code) ? "spr_lang" : "spr_lang_other";
}

std::string languageName(engine::Game& game, const std::string& code) {
  const auto& byCode = names(game);
  const auto it = byCode.find(code);
  return it == byCode.end() ? std::string() : it->second;
}

void keepLanguageNames(engine::Game& game, const std::vector<std::pair<std::string, std::string>>& codeAndName) {
  auto& byCode = names(game);
  for (const auto& [code, name] : codeAndName) {
    if (name.empty() || code.size() > platform::kNameCap || name.size() > platform::kNameCap) continue;
    if (byCode.size() < platform::kListCap || byCode.count(code)) byCode[code] = name;
  }
  core::writeTextFile(game, kNamesFile, nlohmann::json(byCode).dump());
}

void drawLanguageCode(engine::Game& game, const engine::Sprite& pill, const std::string& code, double left, double top,
                      double scale, double rightCover) {
  if (content::is_local_lng(game, code)) return;
  std::string label = code;
  for (auto& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const double w = pill.width() * scale, h = pill.height() * scale;
  const std::string name = languageName(game, code);
  if (name.empty()) {
    game.draw().text(left + w / 2, top + h / 2 - 3, label, {static_cast<int>(30 * scale), true, false, kInk});
    return;
  }
  // As the built-in pills: the code in the round badge at the left, the name beside it.
  const double r = h * 0.46;  // the badge's radius, the pill's shadow left out
  const double cy = top + r;
  fittedText(game, left + r + 2 * scale, cy, label, static_cast<int>(18 * scale), 2 * r - 14 * scale, kWhite);
  const double free = w - rightCover;  // the part of the pill the name may take
  fittedText(game, left + (2 * r + free) / 2 + 2 * scale, cy, name, static_cast<int>(22 * scale),
             free - 2 * r - 16 * scale, kInk);
}

}  // namespace languages
