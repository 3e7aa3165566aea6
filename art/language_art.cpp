// The language pictures: one pill per built-in language with its code and its own name, a blank pill
// for downloaded languages (the code is written over it), the download badge, the spinner and the
// loading scene's progress bar.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "art/menu_art.h"
#include "art/menu_art_parts.h"
#include "art/menu_paint.h"
#include "core/language_records.h"

namespace art::parts {

namespace {

using platform::Rgba;
namespace st = art::style;

constexpr int kW = 164, kH = 58;
constexpr Rgba kColours[] = {st::kBlue, st::kRed, st::kTeal, st::kGreen};  // by frame, then again

platform::Image pill(platform::Renderer& r, const char* code, const char* nameText, Rgba colour) {
  Canvas c(kW, kH);
  paint::buttonFace(c, 0, 0, kW, kH, (kH - st::kShadowOffset) / 2.0, st::kPaper);
  const double cy = (kH - st::kShadowOffset) / 2.0;
  c.circle(cy + 2, cy, cy - 4, st::kInk);
  c.circle(cy + 2, cy, cy - 8, colour);
  if (code) paint::fittedText(c, r, code, 20, true, cy + 2, cy, st::kWhite, 2 * cy - 14);
  if (nameText) paint::fittedText(c, r, nameText, 22, true, (2 * cy + kW) / 2.0 + 2, cy, st::kInk, kW - 2 * cy - 16);
  return c.take();
}

// Each pill is painted when it is first shown: a closed list shows only the current language's.
// One frame per language record, at the record's frame, with its badge and name.
std::unique_ptr<engine::Sprite> languages(engine::Game& game, const std::string& name) {
  platform::Renderer* r = &game.renderer();
  const auto& records = core::languageRecords(game).all();
  const int frames = records.empty() ? 0 : records.back().frame + 1;
  auto s = engine::Sprite::onDemand(name, frames, kW, kH, [r, &records](int k, platform::Image& out) {
    const auto it = std::find_if(records.begin(), records.end(), [k](const auto& rec) { return rec.frame == k; });
    const bool known = it != records.end();
    out = pill(*r, known ? it->badge.c_str() : nullptr, known ? it->name.c_str() : nullptr,
               kColours[k % std::size(kColours)]);
    return true;
  });
  s->xorigin = s->yorigin = 0;
  return s;
}

// The gold frame round the language in use, kFrame wider than a pill on every side. A picture, not
// a shape drawn each frame: its entry pulses, and shapes cost the software renderer far more.
std::unique_ptr<engine::Sprite> currentFrame(const std::string& name) {
  constexpr int kFrame = kCurrentLanguageFrame;
  Canvas c(kW + 2 * kFrame, kH + 2 * kFrame);
  c.roundRect(0, 0, kW + 2 * kFrame, kH + 2 * kFrame, kH / 2.0 + kFrame, {255, 179, 0, 255});
  return paint::sprite(name, {c.take()}, 0, 0);
}

std::unique_ptr<engine::Sprite> downloadBadge(const std::string& name) {
  constexpr int kS = 44;
  Canvas c(kS, kS);
  c.circle(kS / 2.0, kS / 2.0, 19, st::kInk);
  c.circle(kS / 2.0, kS / 2.0, 16, st::kOrange);
  c.line(kS / 2.0, 12, kS / 2.0, 26, 5, st::kWhite);
  double head[6] = {kS / 2.0 - 8, 23, kS / 2.0 + 8, 23, kS / 2.0, 32};
  c.polygon(head, 3, st::kWhite);
  return paint::sprite(name, {c.take()}, kS / 2.0, kS / 2.0);
}

std::unique_ptr<engine::Sprite> spinner(const std::string& name) {
  constexpr int kS = 32, kDots = 8;
  std::vector<platform::Image> frames;
  for (int f = 0; f < kDots; ++f) {
    Canvas c(kS, kS);
    for (int k = 0; k < kDots; ++k) {
      const double a = (k + f) * 2 * M_PI / kDots;
      c.circle(kS / 2.0 + std::cos(a) * 11, kS / 2.0 + std::sin(a) * 11, 2 + k * 0.35,
               paint::withAlpha(st::kInk, static_cast<std::uint8_t>(60 + k * 24)));
    }
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), kS / 2.0, kS / 2.0);
}

// The loading scene's bar: frame 0 empty, frame 1 full; the full frame is drawn cut to the share done.
std::unique_ptr<engine::Sprite> progressBar(const std::string& name) {
  constexpr int kBarW = 640, kBarH = 85;
  std::vector<platform::Image> frames;
  for (const bool full : {false, true}) {
    Canvas c(kBarW, kBarH);
    c.roundRect(0, 0, kBarW, kBarH, kBarH / 2.0, st::kInk);
    c.roundRect(6, 6, kBarW - 12, kBarH - 12, kBarH / 2.0 - 6, full ? st::kGreen : st::kPaper);
    if (full) c.roundRect(16, 12, kBarW - 32, 16, 8, paint::lighter(st::kGreen, 0.35));
    frames.push_back(c.take());
  }
  return paint::sprite(name, std::move(frames), 0, 0);
}

}  // namespace

void placeLanguagePicturesByCorner(Catalogue& catalogue) {
  for (const char* name : {"spr_lang", "spr_lang_other", kCurrentLanguageFrameSprite}) catalogue.placeByCorner(name);
}

std::unique_ptr<engine::Sprite> languagePictures(engine::Game& game, const std::string& name) {
  if (name == "spr_lang") return languages(game, name);
  if (name == "spr_lang_other")
    return paint::sprite(name, {pill(game.renderer(), nullptr, nullptr, st::kPurple)}, 0, 0);
  if (name == "spr_lang_download") return downloadBadge(name);
  if (name == kCurrentLanguageFrameSprite) return currentFrame(name);
  if (name == "spr_lang_spinner") return spinner(name);
  if (name == "spr_progress_bar") return progressBar(name);
  return nullptr;
}

}  // namespace art::parts
