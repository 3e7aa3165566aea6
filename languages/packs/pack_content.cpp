/*
 * Brings the words and pictures of a downloaded pack into the game. usePackWords fills the shared
 * pack words from the language's folder; the generator added by addPackPictures reads that same
 * state each time it is asked for a sprite, so it follows a change of language without being added
 * again. An empty pack code means no pack words are in use, and the generator then offers nothing.
 */
#include "languages/packs/pack_content.h"

#include <filesystem>

#include "art/catalogue.h"
#include "content/alphabet.h"
#include "content/pack_words.h"
#include "languages/packs/pack_format.h"
#include "languages/use_language.h"

namespace languages {

namespace {
// A regular file of the language's folder within the pack format's size; its full path.
std::optional<std::filesystem::path> packFile(engine::Game& game, const std::string& code, const std::string& name) {
  if (!safePathPart(code) || !safePathPart(name)) return std::nullopt;
  const auto full = game.storage().resolve(code + "/" + name);
  std::error_code ec;
  if (!full || !std::filesystem::is_regular_file(*full, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(*full, ec);
  if (ec || size > static_cast<std::uintmax_t>(kMaxPackFileBytes)) return std::nullopt;
  return full;
}
}  // namespace

void usePackWords(engine::Game& game, const std::string& code) {
  auto& pack = content::packWords(game);
  // Emptied first, so each early return below leaves no words of the former language behind.
  pack = {};
  if (content::is_local_lng(game, code) || !packFile(game, code, kPackWordsFile)) return;
  const auto text = game.storage().read(code + "/" + kPackWordsFile);
  if (!text) return;
  std::vector<std::string> problems;
  pack.table = content::parseTable(*text, problems);
  // A word whose sound or picture name is not plain is dropped alone; the others stay.
  std::erase_if(pack.table.words, [](const content::WordLine& w) {
    return !safePathPart(w.sound + ".ogg") || !safePathPart(w.sprite + ".png");
  });
  if (!problems.empty()) game.log().line(code + "/" + kPackWordsFile + ": " + problems.front());
  pack.code = code;
  pack.alphabet = shownAlphabet(game, code);
}

void addPackPictures(engine::Game& game) {
  game.service<art::Catalogue>().addGenerator(
      [](engine::Game& g, const std::string& name) -> std::unique_ptr<engine::Sprite> {
        const auto& pack = content::packWords(g);
        const std::string prefix = content::packSpriteName(pack.code, "");
        if (pack.code.empty() || !name.starts_with(prefix)) return nullptr;
        // What follows the prefix names the picture: cat becomes cat.png, and packFile refuses it
        // when it is not one plain part.
        const auto file = packFile(g, pack.code, name.substr(prefix.size()) + ".png");
        platform::Image image;
        if (!file || !g.renderer().loadImage(file->string(), image)) return nullptr;
        auto sprite = engine::Sprite::fromImages(name, {std::move(image)}, 0, 0);
        sprite->centreOrigin();
        return sprite;
      });
}

}  // namespace languages
