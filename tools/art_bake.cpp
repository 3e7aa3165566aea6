// Bakes the generated letter art of one alphabet into PNG files, so the game loads pictures
// instead of painting them while a child waits. Run by the build (tools/bake.cmake).
// Usage: abc_art_bake OUT_DIR CODE [EARLIER_CODE...]: single letters already named by an earlier
// alphabet are left to that one, so parallel bakes never write the same file.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "art/catalogue.h"
#include "art/generated_art.h"
#include "content/alphabet.h"
#include "engine/game.h"
#include "platform/backends.h"

namespace {

std::set<std::string> singleLetters(const std::string& code) {
  std::set<std::string> names;
  for (int i = 1, n = content::getAlphabetSize(code); i <= n; ++i)
    for (bool upper : {true, false})
      for (int kind = 1; kind <= 3; ++kind) names.insert(content::getLetter(code, i, upper, kind));
  names.erase("");
  return names;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: abc_art_bake OUT_DIR CODE [EARLIER_CODE...]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string code = argv[2];
  std::set<std::string> names = singleLetters(code);
  for (int i = 3; i < argc; ++i)
    for (const auto& earlier : singleLetters(argv[i])) names.erase(earlier);
  for (const char* set :
       {"spr_letters_", "spr_new_letters_", "spr_new_letters_gray_", "spr_trace_selector_", "spr_trace_lock_"})
    names.insert(set + code);

  platform::Backend backend;
  platform::Platform plat;
  platform::HeadlessOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / ("abc-art-bake-" + code)).string();
  o.decodeSounds = false;
  backend.makeHeadless(o, plat);
  engine::Game game(plat, {});
  auto& catalogue = game.service<art::Catalogue>();
  catalogue.install("");  // paint everything, read nothing
  art::addGeneratedArt(game);

  std::filesystem::create_directories(out);
  int failures = 0;
  for (const auto& name : names) {
    auto sprite = catalogue.make(name);
    if (!sprite || sprite->frameCount() == 0) {
      std::fprintf(stderr, "abc_art_bake: cannot draw %s\n", name.c_str());
      ++failures;
      continue;
    }
    const bool single = sprite->frameCount() == 1;
    const std::string file = single ? name + ".png" : name + "_strip" + std::to_string(sprite->frameCount()) + ".png";
    const std::filesystem::path tmp = out / (file + ".tmp");
    if (!game.renderer().savePng(single ? sprite->frames[0].image : strip(*sprite), tmp.string())) {
      std::fprintf(stderr, "abc_art_bake: cannot write %s\n", tmp.c_str());
      ++failures;
      continue;
    }
    std::filesystem::rename(tmp, out / file);
  }
  return failures == 0 ? 0 : 1;
}
