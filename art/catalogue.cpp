#include "art/catalogue.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

namespace art {

namespace fs = std::filesystem;

namespace {

constexpr int kMostFrames = 64;
constexpr int kLargestSide = 16384;

// The size a PNG file declares in its header, without decoding it.
bool pngSize(const fs::path& file, int& w, int& h) {
  unsigned char head[24] = {};
  // Plain reads: a stream's set-up cost more than the header on the start path.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t got = ::read(fd, head, sizeof head);
  ::close(fd);
  if (got != static_cast<ssize_t>(sizeof head)) return false;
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

// The names in a sprites folder, listed once and again only when the folder changes: a name without
// a file used to cost some sixty look-ups (its strips of every length), and the start asks for many.
class FolderNames {
 public:
  using Names = std::vector<std::string>;
  static std::shared_ptr<const Names> of(const fs::path& dir) {
    static FolderNames cache;
    return cache.names(dir);
  }

 private:
  struct Listing {
    timespec changed{};
    std::shared_ptr<const Names> names;
  };
  std::mutex mutex_;
  std::map<std::string, Listing, std::less<>> listings_;

  std::shared_ptr<const Names> names(const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::make_shared<const Names>();
    std::lock_guard lock(mutex_);
    Listing& listing = listings_[dir.string()];
    if (listing.names && listing.changed.tv_sec == st.st_mtim.tv_sec && listing.changed.tv_nsec == st.st_mtim.tv_nsec)
      return listing.names;
    auto names = std::make_shared<Names>();
    if (DIR* d = ::opendir(dir.c_str())) {
      while (const dirent* entry = ::readdir(d)) names->emplace_back(entry->d_name);
      ::closedir(d);
    }
    std::sort(names->begin(), names->end());
    listing.changed = st.st_mtim;
    listing.names = std::move(names);
    return listing.names;
  }
};

bool listed(const FolderNames::Names& names, const std::string& file) {
  return std::binary_search(names.begin(), names.end(), file);
}

fs::path singleFile(const fs::path& dir, const std::string& name) {
  const auto names = FolderNames::of(dir);
  for (const char* ext : {".png", ".jpg"})
    if (listed(*names, name + ext)) return dir / (name + ext);
  return {};
}

// A strip: frames of equal width side by side.
fs::path stripFile(const fs::path& dir, const std::string& name, int& frames) {
  const auto names = FolderNames::of(dir);
  const std::string prefix = name + "_strip";
  // Only names that start so can be strips: most sprites have none, and are answered at once.
  auto it = std::lower_bound(names->begin(), names->end(), prefix);
  if (it == names->end() || !it->starts_with(prefix)) return {};
  for (int n = 2; n <= kMostFrames; ++n)
    if (std::string file = prefix + std::to_string(n) + ".png"; listed(*names, file)) {
      frames = n;
      return dir / file;
    }
  return {};
}

// A folder of frames: listed by name, and a directory indeed.
bool hasFramesFolder(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  return listed(*FolderNames::of(dir), name + ".frames") && fs::is_directory(dir / (name + ".frames"), ec);
}

fs::path framesFolder(const fs::path& dir, const std::string& name) { return dir / (name + ".frames"); }

}  // namespace

std::string Catalogue::fileOf(const std::string& contentDir, const std::string& name, int frame) {
  if (contentDir.empty() || !safeName(name)) return {};
  const fs::path dir = fs::path(contentDir) / "sprites";
  if (fs::path single = singleFile(dir, name); !single.empty()) return single.string();
  if (hasFramesFolder(dir, name)) {
    std::error_code ec;
    const fs::path folder = framesFolder(dir, name);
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
  if (hasFramesFolder(dir, name)) {
    int count = 0, w = 0, h = 0;
    for (int fw, fh; count < kMostFrames && pngSize(folder / (std::to_string(count) + ".png"), fw, fh); ++count) {
      if (count > 0 && (fw != w || fh != h)) break;
      w = fw, h = fh;
    }
    if (count > 0 && !fs::exists(folder / (std::to_string(count) + ".png"), ec)) {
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
