// Bakes the generated letter art of one alphabet (and, with the first, the menu's buttons and the
// scenes' backgrounds) into PNG files, so the game loads pictures instead of painting them while a
// child waits. Run by the build (tools/bake.cmake).
// Usage: abc_art_bake OUT_DIR CODE [EARLIER_CODE...]: single letters already named by an earlier
// alphabet are left to that one, so parallel bakes never write the same file.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <set>
#include <string>

#include "art/catalogue.h"
#include "art/generated_art.h"
#include "art/learn_art.h"
#include "art/menu_art.h"
#include "art/parents_art.h"
#include "content/alphabet.h"
#include "engine/game.h"
#include "platform/backends.h"
#include "tracing/strokes/trace_art.h"

namespace {

std::set<std::string> singleLetters(engine::Game& game, const std::string& code) {
  std::set<std::string> names;
  for (int i = 1, n = content::getAlphabetSize(game, code); i <= n; ++i)
    for (bool upper : {true, false})
      for (int kind = 1; kind <= 3; ++kind) names.insert(content::getLetter(game, code, i, upper, kind));
  names.erase("");
  return names;
}

// Pictures that are the same at every start, baked once with the first alphabet. Each has a full
// bounding box and its origin where the catalogue puts it when reading the file back.
constexpr const char* kSharedArt[] = {"spr_menu_mode_trace", "spr_menu_mode_review", "spr_menu_mode_play",
                                      "spr_menu_mode_guess", "spr_menu_parents", "spr_menu_button",
                                      "spr_background_menu", "spr_background_learn", "spr_background_play",
                                      "spr_background_review", "spr_menu_lamp", "spr_parental",
                                      "spr_exit_window", "spr_exit_btn", "spr_exit_window_no", "spr_cross",
                                      "spr_rating_window", "spr_rating_yes", "spr_rating_no",
                                      "spr_learn_and_trace_bg", "spr_trace_board", "spr_lang",
                                      "spr_lang_other", "spr_lang_current", "spr_carousel_band"};

bool readsBackTheSame(const art::Catalogue& catalogue, const engine::Sprite& s) {
  const bool corner = catalogue.placedByCorner(s.name);
  return s.xorigin == (corner ? 0 : s.width() / 2.0) && s.yorigin == (corner ? 0 : s.height() / 2.0) &&
         s.bboxLeft == 0 && s.bboxTop == 0 && s.bboxRight == s.width() && s.bboxBottom == s.height();
}

// A set this small is read at once, from one strip, and so is a set of many small frames shown
// together (a letter row) up to the bigger size; a few big frames (a picture per language) are
// read frame by frame, so a start decodes only the one it shows.
constexpr std::size_t kSmallSetBytes = 64u << 10, kRowSetBytes = 1u << 20;
constexpr int kFewFrames = 8;
constexpr int kJpegQuality = 92;

bool opaque(const platform::Image& img) {
  return std::all_of(img.pixels.begin(), img.pixels.end(), [](std::uint32_t p) { return p >> 24 == 255; });
}

// Frames side by side: the catalogue reads such a file back as "{name}_strip{N}.png".
platform::Image strip(const engine::Sprite& s) {
  platform::Image out;
  out.w = s.width() * s.frameCount(), out.h = s.height();
  out.pixels.assign(static_cast<std::size_t>(out.w) * out.h, 0);
  for (int f = 0; f < s.frameCount(); ++f)
    for (int y = 0; y < out.h; ++y)
      std::copy_n(&s.frames[f].image.pixels[static_cast<std::size_t>(y) * s.width()], s.width(),
                  &out.pixels[static_cast<std::size_t>(y) * out.w + f * s.width()]);
  return out;
}

// Written as a temporary file first, then renamed over the old one.
bool write(const std::filesystem::path& file, const std::function<bool(const std::string&)>& save) {
  std::error_code ec;
  const std::filesystem::path tmp = file.string() + ".tmp";
  if (!save(tmp.string())) return false;
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}

// One big opaque picture as {name}.jpg, another single one as {name}.png; a small set as the strip
// {name}_strip{N}.png, a bigger one as the folder {name}.frames/ of 0.png, 1.png..., whose frames
// are read one by one. Files an older bake left in another form are removed.
bool save(platform::Renderer& r, const engine::Sprite& s, const std::string& name, const std::filesystem::path& out) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path png = out / (name + ".png"), jpg = out / (name + ".jpg"), dir = out / (name + ".frames");
  const fs::path stripFile = out / (name + "_strip" + std::to_string(s.frameCount()) + ".png");
  if (s.frameCount() == 1) {
    const platform::Image& img = s.frames[0].image;
    const bool photo = img.w * img.h >= 256 * 256 && opaque(img);
    fs::remove(photo ? png : jpg, ec);
    if (photo) return write(jpg, [&](const std::string& f) { return r.saveJpeg(img, f, kJpegQuality); });
    return write(png, [&](const std::string& f) { return r.savePng(img, f); });
  }
  const std::size_t bytes = static_cast<std::size_t>(s.width()) * s.height() * s.frameCount() * 4;
  if (bytes <= kSmallSetBytes || (s.frameCount() > kFewFrames && bytes <= kRowSetBytes)) {
    fs::remove_all(dir, ec);
    return write(stripFile, [&](const std::string& f) { return r.savePng(strip(s), f); });
  }
  const fs::path tmp = out / (name + ".frames.tmp");
  fs::remove_all(tmp, ec);
  fs::create_directories(tmp, ec);
  for (int f = 0; f < s.frameCount(); ++f)
    if (!r.savePng(s.frames[f].image, (tmp / (std::to_string(f) + ".png")).string())) return false;
  fs::remove_all(dir, ec);
  fs::rename(tmp, dir, ec);
  if (ec) return false;
  fs::remove(stripFile, ec);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: abc_art_bake OUT_DIR CODE [EARLIER_CODE...]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string code = argv[2];
  platform::Backend backend;
  platform::Platform plat;
  platform::HeadlessOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / ("abc-art-bake-" + code)).string();
  o.decodeSounds = false;
  backend.makeHeadless(o, plat);
  engine::Game game(plat, {});

  std::set<std::string> names = singleLetters(game, code);
  for (int i = 3; i < argc; ++i)
    for (const auto& earlier : singleLetters(game, argv[i])) names.erase(earlier);
  for (const char* set :
       {"spr_letters_", "spr_new_letters_", "spr_new_letters_gray_", "spr_strip_letters_", "spr_strip_letters_gray_",
        "spr_trace_selector_", "spr_trace_lock_"})
    names.insert(set + code);
  const std::set<std::string> shared(std::begin(kSharedArt), std::end(kSharedArt));
  if (argc == 3) names.insert(shared.begin(), shared.end());

  auto& catalogue = game.service<art::Catalogue>();
  catalogue.install("");  // paint everything, read nothing
  art::addGeneratedArt(game);
  art::addMenuArt(game);
  art::addParentsArt(game);
  art::addLearnArt(game);
  tracing::addTraceArt(game);

  std::filesystem::create_directories(out);
  int failures = 0;
  for (const auto& name : names) {
    auto sprite = catalogue.make(name);
    if (!sprite || sprite->frameCount() == 0 || !sprite->readAllFrames()) {
      std::fprintf(stderr, "abc_art_bake: cannot draw %s\n", name.c_str());
      ++failures;
      continue;
    }
    if (shared.count(name) && !readsBackTheSame(catalogue, *sprite)) {
      std::fprintf(stderr, "abc_art_bake: %s is not placed as the catalogue places its file, or its box is not full, so it would not read back the same\n",
                   name.c_str());
      ++failures;
      continue;
    }
    if (!save(game.renderer(), *sprite, name, out)) {
      std::fprintf(stderr, "abc_art_bake: cannot write %s\n", name.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
