/*
 * Turns a requested sprite name into letter pictures, drawn when asked for. The name's prefix
 * leads either to one letter, looked up in an index built once from the source's alphabets, or to
 * a set with one frame for each letter of an alphabet. Both paths take the colour from the number
 * in the asset name of the letter's capital, so a letter keeps its colour from picture to picture.
 * A name that fits no pattern gives null.
 */
#include "art/letter_sprites.h"

#include <map>
#include <memory>
#include <optional>

#include "art/letter_art.h"
#include "art/style.h"

namespace art {

namespace {

// In the order of LetterKind: the position plus one is cast to that enum in single().
constexpr const char* kKindWords[] = {"full", "outline", "pouring"};
constexpr int kStripShrink = 4;  // the carousel's strip shows its cards this many times smaller

// Each k x k block to one pixel, averaged by coverage so soft edges stay soft and never darken.
platform::Image shrink(const platform::Image& in, int k) {
  platform::Image out;
  // Whole-number division: columns and rows beyond the last full block are dropped.
  out.w = in.w / k, out.h = in.h / k;
  out.pixels.resize(static_cast<std::size_t>(out.w) * out.h);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      // Colours are summed weighted by alpha, then divided by the summed alpha. With k = 4, eight
      // opaque pixels of red 200 and eight clear ones give alpha 2040 / 16 = 127 and red 408000 /
      // 2040 = 200; a plain average would darken it to 100.
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) {
          const std::uint32_t p = in.pixels[static_cast<std::size_t>(y * k + dy) * in.w + x * k + dx], a = p >> 24;
          for (int c = 0; c < 3; ++c) sum[c] += (p >> (8 * c) & 0xFF) * a;
          sum[3] += a;
        }
      std::uint32_t px = (sum[3] / (k * k)) << 24;
      // A fully transparent block stays 0, which also avoids dividing by zero.
      if (sum[3] > 0)
        for (int c = 0; c < 3; ++c) px |= (sum[c] / sum[3]) << (8 * c);
      out.pixels[static_cast<std::size_t>(y) * out.w + x] = px;
    }
  return out;
}

struct Glyph {
  std::string text;
  int number = 0;  // picks the colour
};

class LetterArt {
 public:
  explicit LetterArt(LetterSource source) : source_(std::move(source)) {}

  std::unique_ptr<engine::Sprite> make(engine::Game& game, const std::string& name) {
    platform::Renderer& r = game.renderer();
    if (name.rfind("spr_letter_", 0) == 0) return single(r, name);
    // The first match wins, so each grey prefix must stand before the plain one it extends.
    // Otherwise "spr_new_letters_gray_en" would match the plain cards with the code "gray_en",
    // which letterSet refuses.
    const std::pair<const char*, Set> sets[] = {{"spr_strip_letters_gray_", Set::SmallGreyCard},
                                                {"spr_strip_letters_", Set::SmallCard},
                                                {"spr_new_letters_gray_", Set::GreyCard},
                                                {"spr_new_letters_", Set::Card},
                                                {"spr_letters_", Set::Sticker},
                                                {"spr_trace_selector_", Set::Tile},
                                                {"spr_trace_lock_", Set::Lock}};
    for (const auto& [prefix, set] : sets) {
      const std::string p = prefix;
      if (name.rfind(p, 0) == 0) return letterSet(r, name, set, name.substr(p.size()));
    }
    return nullptr;
  }

 private:
  enum class Set { Card, GreyCard, SmallCard, SmallGreyCard, Sticker, Tile, Lock };
  LetterSource source_;
  // Unset until the first lookup, so an index that turned out empty is not built again.
  std::optional<std::map<std::string, Glyph>> glyphs_;  // "spr_letter_{set}_{n}_{case}" to its letter

  // Every single-letter asset that some alphabet names, with the letter it shows.
  const std::map<std::string, Glyph>& glyphs() {
    if (glyphs_) return *glyphs_;
    glyphs_.emplace();
    for (const auto& code : source_.codes)
      for (int i = 1, n = source_.size(code); i <= n; ++i)
        for (bool upper : {true, false}) {
          std::string asset = source_.asset(code, i, upper, 1);
          const std::string tail = "_full";
          // Only names ending in "_full" are indexed, and without that ending, so one entry serves
          // all three kinds.
          if (asset.size() <= tail.size() || asset.compare(asset.size() - tail.size(), tail.size(), tail) != 0)
            continue;
          asset.resize(asset.size() - tail.size());
          // When alphabets share an asset, the first in the order of the codes supplies its text.
          if (glyphs_->count(asset)) continue;
          // The asset's own case word decides (letters without an upper-case art use the lower one).
          const bool lowerArt = asset.find("_lowercase") != std::string::npos;
          // Both cases of a letter take the colour of its capital's art (Russian в is drawn apart from
          // its capital, which is the Latin B's).
          Glyph g{source_.text(code, i, !lowerArt), artNumber(source_.asset(code, i, true, 1))};
          // A letter without text leaves the name free for a later alphabet.
          if (!g.text.empty()) glyphs_->emplace(asset, std::move(g));
        }
    return *glyphs_;
  }

  // The number in "spr_letter_{set}_{n}_{case}_{kind}"; 0 when there is none.
  static int artNumber(const std::string& asset) {
    // Cuts at the last three underscores: "spr_letter_en_12_uppercase_full" loses "full", then
    // "uppercase", and leaves "12".
    const std::size_t kindCut = asset.rfind('_'), caseCut = asset.rfind('_', kindCut - 1);
    // With the cut at 0, caseCut - 1 would wrap round and search the whole name again.
    if (kindCut == std::string::npos || caseCut == std::string::npos || caseCut == 0) return 0;
    const std::size_t numberStart = asset.rfind('_', caseCut - 1) + 1;
    const std::string digits = asset.substr(numberStart, caseCut - numberStart);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(digits);
  }

  // A letter takes the colour of its upper-case art, so every picture of it has one colour.
  int colourNumber(const std::string& code, int index) {
    // Drops the five characters of "_full" to get the index key. A letter at index 3 whose
    // capital's art is numbered 2 gets colour 2; one missing from the index is coloured by its own
    // position.
    std::string asset = source_.asset(code, index, true, 1);
    auto it = asset.size() > 5 ? glyphs().find(asset.substr(0, asset.size() - 5)) : glyphs().end();
    return it == glyphs().end() ? index : it->second.number;
  }

  std::unique_ptr<engine::Sprite> single(platform::Renderer& r, const std::string& name) {
    const std::size_t cut = name.rfind('_');
    if (cut == std::string::npos) return nullptr;
    const std::string kindWord = name.substr(cut + 1);
    int kind = 0;
    for (int k = 0; k < 3; ++k)
      if (kindWord == kKindWords[k]) kind = k + 1;
    // The part before the kind word is the index key, so "spr_letter_en_1_uppercase_outline" is
    // looked up as "spr_letter_en_1_uppercase".
    auto it = glyphs().find(name.substr(0, cut));
    if (kind == 0 || it == glyphs().end()) return nullptr;
    // Keeps the ink at least 10 pixels from each edge once it is centred.
    const int size = style::kLetterArtSize, room = size - 20;
    const GlyphShape g = fitGlyph(r, it->second.text, style::kLetterArtFont, room, room, 16);
    if (g.empty()) return nullptr;
    Canvas c(size, size);
    paintLetter(c, g, size / 2.0, size / 2.0, static_cast<LetterKind>(kind), letterColour(it->second.number));
    return engine::Sprite::fromImages(name, {c.take()}, size / 2.0, size / 2.0);
  }

  std::unique_ptr<engine::Sprite> letterSet(platform::Renderer& r, const std::string& name, Set set,
                                            const std::string& code) {
    // Accepts two or three lower-case Latin letters, so a mistyped suffix gives null and does not
    // reach the fallback below.
    if (code.size() < 2 || code.size() > 3) return nullptr;
    for (char ch : code)
      if (ch < 'a' || ch > 'z') return nullptr;
    std::string letters = code;
    if (source_.size(code) <= 0) {
      if (source_.codes.empty()) return nullptr;
      letters = source_.codes.front();
    }
    const int n = source_.size(letters);
    if (n <= 0) return nullptr;
    std::vector<platform::Image> frames;
    for (int i = 1; i <= n; ++i) {
      const std::string upper = source_.text(letters, i, true), lower = source_.text(letters, i, false);
      // The colour must be asked for with `letters`, the alphabet really drawn, since `code` may
      // be one the source does not know.
      frames.push_back(frame(r, set, upper, lower, colourNumber(letters, i)));
    }
    // Read before the frames are moved away. At least one exists because n is positive, and one
    // set draws all its frames at one size, so the first gives the origin for all.
    const double w = frames[0].w, h = frames[0].h;
    return engine::Sprite::fromImages(name, std::move(frames), w / 2, h / 2);
  }

  platform::Image frame(platform::Renderer& r, Set set, const std::string& upper, const std::string& lower,
                        int number) {
    const platform::Rgba colour = letterColour(number);
    const std::string pair = upper + lower;
    switch (set) {
      case Set::SmallCard:
        // Draws the full card and reduces it, so the strip follows any change made to the
        // carousel's card.
        return shrink(frame(r, Set::Card, upper, lower, number), kStripShrink);
      case Set::SmallGreyCard:
        return shrink(frame(r, Set::GreyCard, upper, lower, number), kStripShrink);
      case Set::Sticker: {
        Canvas c(style::kStickerWidth, style::kStickerHeight);
        const GlyphShape g = fitGlyph(r, pair, style::kStickerFont, c.width() - 40, c.height() - 40, 24);
        paintSticker(c, g, c.width() / 2.0, c.height() / 2.0, colour);
        return c.take();
      }
      case Set::Card:
      case Set::GreyCard: {
        Canvas c(style::kCardSize, style::kCardSize);
        paintCard(c, r, pair, colour, set == Set::GreyCard);
        return c.take();
      }
      case Set::Tile: {
        const int size = style::kTileSize;
        Canvas c(size, size);
        // The shadow lies 1 right of and 3 below the face, and the 6 taken off the size keeps both
        // inside the canvas.
        c.roundRect(3, 5, size - 6, size - 6, style::kCardRadius, style::kShadow);
        const platform::Rgba deep{static_cast<std::uint8_t>(colour.r * 0.8), static_cast<std::uint8_t>(colour.g * 0.8),
                                  static_cast<std::uint8_t>(colour.b * 0.8), 255};
        c.roundRectGradient(2, 2, size - 6, size - 6, style::kCardRadius, colour, deep);
        const GlyphShape g = fitGlyph(r, pair, style::kTileFont, size - 18, size - 24, 8);
        // The face starts at 2 and is size - 6 wide, which puts its middle at size / 2 - 1.
        paintLetter(c, g, size / 2.0 - 1, size / 2.0, LetterKind::Full, style::kWhite);
        return c.take();
      }
      case Set::Lock: {
        Canvas c(style::kLockWidth, style::kLockHeight);
        // The label is the capital alone, unlike the other sets, which show both cases.
        paintLock(c, r, upper, colour);
        return c.take();
      }
    }
    return {};
  }
};

}  // namespace

void addLetterArt(Catalogue& catalogue, LetterSource source) {
  // Shared ownership lets copies of the lambda use one LetterArt, so the index is built once for
  // them all.
  auto art = std::make_shared<LetterArt>(std::move(source));
  catalogue.addGenerator([art](engine::Game& game, const std::string& name) { return art->make(game, name); });
}

}  // namespace art
