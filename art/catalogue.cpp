/*
 * Answers requests for a sprite or a sound by name, looking on disk before it asks a generator.
 * install hooks three lambdas into the sprite library and the sound bank, which then call back
 * into this object. A sprite request goes through make to fromFile, which tries a single picture,
 * a folder of frames and a strip in that order; when none can be loaded, the generators are asked.
 * fileOf walks the same places but only names the file, decoding nothing. contentDir_ is the root
 * of these look-ups, and while it is empty no file is searched for.
 */
#include "art/catalogue.h"

#include <filesystem>
#include <fstream>

namespace art {

namespace fs = std::filesystem;

namespace {

constexpr int kMostFrames = 64;
constexpr int kLargestSide = 16384;

// The size a PNG file declares in its header, without decoding it.
bool pngSize(const fs::path& file, int& w, int& h) {
  // 24 bytes are enough: a fixed start of 16, then width and height as big-endian words at offsets
  // 16 and 20. Bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640. A shorter file fails the read, and w
  // and h are written only on success.
  unsigned char head[24] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head)) return false;
  auto word = [&](int at) { return static_cast<long>(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  const long lw = word(16), lh = word(20);
  if (lw < 1 || lh < 1 || lw > kLargestSide || lh > kLargestSide) return false;
  w = static_cast<int>(lw), h = static_cast<int>(lh);
  return true;
}

}  // namespace

// The lambdas capture this, so the catalogue must outlive their use. They read contentDir_ at each
// call, not a copy made here.
void Catalogue::install(const std::string& contentDir) {
  contentDir_ = contentDir;
  game_.sprites().setProvider([this](const std::string& name) { return make(name); });
  game_.sprites().setFileFinder(
      [this](const std::string& name, int frame) { return fileOf(contentDir_, name, frame); });
  game_.sounds().setResolver([this](const std::string& name) { return soundFile(name); });
}

namespace {

// Names can carry a downloaded language's code: never let one reach outside the sprites folder.
bool safeName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

fs::path singleFile(const fs::path& dir, const std::string& name) {
  // The error_code form of exists makes a file system error count as absent instead of throwing.
  // When both extensions exist, the .png wins.
  std::error_code ec;
  for (const char* ext : {".png", ".jpg"})
    if (fs::path single = dir / (name + ext); fs::exists(single, ec)) return single;
  return {};
}

// A strip: frames of equal width side by side.
fs::path stripFile(const fs::path& dir, const std::string& name, int& frames) {
  // The count is known only from the file name, so each N from 2 to 64 is tried and the lowest
  // that exists wins: with only walk_strip4.png present, the third try sets frames to 4. frames is
  // left alone when nothing is found.
  std::error_code ec;
  for (int n = 2; n <= kMostFrames; ++n)
    if (fs::path strip = dir / (name + "_strip" + std::to_string(n) + ".png"); fs::exists(strip, ec)) {
      frames = n;
      return strip;
    }
  return {};
}

fs::path framesFolder(const fs::path& dir, const std::string& name) { return dir / (name + ".frames"); }

}  // namespace

std::string Catalogue::fileOf(const std::string& contentDir, const std::string& name, int frame) {
  if (contentDir.empty() || !safeName(name)) return {};
  const fs::path dir = fs::path(contentDir) / "sprites";
  if (fs::path single = singleFile(dir, name); !single.empty()) return single.string();
  std::error_code ec;
  // An existing folder settles the answer: a frame outside 0..63, or one without its own file,
  // gives "" and no strip is looked for.
  if (const fs::path folder = framesFolder(dir, name); fs::is_directory(folder, ec)) {
    const fs::path file = folder / (std::to_string(frame) + ".png");
    return frame >= 0 && frame < kMostFrames && fs::exists(file, ec) ? file.string() : std::string();
  }
  int frames = 0;
  return stripFile(dir, name, frames).string();
}

std::unique_ptr<engine::Sprite> Catalogue::fromFile(const std::string& name) {
  if (contentDir_.empty() || !safeName(name)) return nullptr;
  const fs::path dir = fs::path(contentDir_) / "sprites";
  std::error_code ec;
  platform::Image img;
  if (const fs::path single = singleFile(dir, name); !single.empty()) {
    if (game_.renderer().loadImage(single.string(), img)) {
      std::vector<platform::Image> one;
      one.push_back(std::move(img));
      auto s = engine::Sprite::fromImages(name, std::move(one), 0, 0);
      s->centreOrigin();
      return s;
    }
    // A damaged file counts as missing: generated art, if any, stands in for it.
    game_.log().line("sprite file unreadable: " + single.string());
  }
  // A folder of frames, 0.png, 1.png...: each is read when it is first drawn.
  const fs::path folder = framesFolder(dir, name);
  if (fs::is_directory(folder, ec)) {
    int count = 0, w = 0, h = 0;
    for (int fw, fh; count < kMostFrames && pngSize(folder / (std::to_string(count) + ".png"), fw, fh); ++count) {
      if (count > 0 && (fw != w || fh != h)) break;
      w = fw, h = fh;
    }
    // The run must have ended because the next file is absent. With 0.png and 1.png at 100 x 80
    // and 2.png at 90 x 80, the loop stops at count 2, 2.png exists, and the whole folder is
    // refused rather than cut short.
    if (count > 0 && !fs::exists(folder / (std::to_string(count) + ".png"), ec)) {
      // The reader runs after this call has returned, so it holds the game's address and its own
      // copy of the folder path.
      engine::Game* game = &game_;
      return engine::Sprite::onDemand(name, count, w, h, [game, folder](int frame, platform::Image& out) {
        const fs::path file = folder / (std::to_string(frame) + ".png");
        if (game->renderer().loadImage(file.string(), out)) return true;
        game->log().line("sprite frame unreadable: " + file.string());
        return false;
      });
    }
    game_.log().line("sprite frames unreadable: " + folder.string());
  }
  int n = 0;
  const fs::path strip = stripFile(dir, name, n);
  if (strip.empty()) return nullptr;
  std::vector<platform::Image> frames;
  if (!game_.renderer().loadFrames(strip.string(), n, frames)) {
    game_.log().line("sprite strip unreadable: " + strip.string());
    return nullptr;
  }
  const int fw = frames[0].w, fh = frames[0].h;
  return engine::Sprite::fromImages(name, std::move(frames), fw / 2.0, fh / 2.0);
}

std::unique_ptr<engine::Sprite> Catalogue::make(const std::string& name) {
  if (auto s = fromFile(name)) {
    // Only a sprite read from a file has its origin moved to the corner; generated art keeps the
    // origin its generator chose.
    if (placedByCorner(name)) s->xorigin = s->yorigin = 0;
    return s;
  }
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
