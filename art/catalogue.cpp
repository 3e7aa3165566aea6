#include "art/catalogue.h"

#include <filesystem>

namespace art {

namespace fs = std::filesystem;

void Catalogue::install(const std::string& contentDir) {
  contentDir_ = contentDir;
  game_.sprites().setProvider([this](const std::string& name) { return make(name); });
  game_.sounds().setResolver([this](const std::string& name) { return soundFile(name); });
}

std::unique_ptr<engine::Sprite> Catalogue::fromFile(const std::string& name) {
  // Names can carry a downloaded language's code: never let one reach outside the sprites folder.
  if (contentDir_.empty() || name.empty() || name.find_first_of("/\\") != std::string::npos ||
      name.find("..") != std::string::npos)
    return nullptr;
  const fs::path dir = fs::path(contentDir_) / "sprites";
  std::error_code ec;
  platform::Image img;
  const fs::path single = dir / (name + ".png");
  if (fs::exists(single, ec)) {
    if (game_.renderer().loadImage(single.string(), img)) {
      auto s = engine::Sprite::fromImages(name, {std::move(img)}, 0, 0);
      s->centreOrigin();
      return s;
    }
    // A damaged file counts as missing: generated art, if any, stands in for it.
    game_.log().line("sprite file unreadable: " + single.string());
  }
  // A strip: frames of equal width side by side.
  for (int n = 2; n <= 64; ++n) {
    const fs::path strip = dir / (name + "_strip" + std::to_string(n) + ".png");
    if (!fs::exists(strip, ec)) continue;
    std::vector<platform::Image> frames;
    if (!game_.renderer().loadFrames(strip.string(), n, frames)) {
      game_.log().line("sprite strip unreadable: " + strip.string());
      return nullptr;
    }
    const int fw = frames[0].w, fh = frames[0].h;
    auto s = engine::Sprite::fromImages(name, std::move(frames), fw / 2.0, fh / 2.0);
    return s;
  }
  return nullptr;
}

std::unique_ptr<engine::Sprite> Catalogue::make(const std::string& name) {
  if (auto s = fromFile(name)) return s;
  for (auto& g : generators_)
    if (auto s = g(game_, name)) return s;
  return nullptr;
}

std::string Catalogue::soundFile(const std::string& name) const {
  if (contentDir_.empty() || name.empty() || name.find('/') != std::string::npos ||
      name.find("..") != std::string::npos)
    return {};
  std::error_code ec;
  for (const char* ext : {".ogg", ".wav"}) {
    const fs::path p = fs::path(contentDir_) / "sounds" / (name + ext);
    if (fs::exists(p, ec)) return p.string();
  }
  return {};
}

}  // namespace art
