// The catalogue of named sprites and sounds: a file in the content directory first, generated art otherwise.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/game.h"

namespace art {

// Makes the sprite of a name, or nothing when it does not know the name.
using Generator = std::function<std::unique_ptr<engine::Sprite>(engine::Game& game, const std::string& name)>;

// The game's catalogue (a service of the game). Sprites: content/sprites/{name}.png or .jpg, a folder
// {name}.frames/ of 0.png, 1.png... (frames read as they are needed) or a strip {name}_strip{N}.png
// of N frames side by side, else the first generator that knows the name.
// Sounds: content/sounds/{name}.ogg or .wav.
class Catalogue {
 public:
  explicit Catalogue(engine::Game& game) : game_(game) {}
  // Points the game's sprite library and sound bank at this catalogue.
  void install(const std::string& contentDir);
  const std::string& contentDir() const { return contentDir_; }
  // Generators are asked in the order they were added.
  void addGenerator(Generator generator) { generators_.push_back(std::move(generator)); }
  std::unique_ptr<engine::Sprite> make(const std::string& name);
  std::string soundFile(const std::string& name) const;
  // The file frame `frame` of a picture is read from: its single file or strip (every frame at once)
  // or, in a folder of frames, the frame's own; "" when there is none (generated art).
  static std::string fileOf(const std::string& contentDir, const std::string& name, int frame);
  // Pictures read from files are placed by their middle, except those whose art says they are
  // placed by their top left corner (the language pills: the list lays them out so).
  void placeByCorner(std::string name) { byCorner_.insert(std::move(name)); }
  bool placedByCorner(const std::string& name) const { return byCorner_.count(name) > 0; }

 private:
  engine::Game& game_;
  std::string contentDir_;
  std::vector<Generator> generators_;
  std::set<std::string, std::less<>> byCorner_;
  std::unique_ptr<engine::Sprite> fromFile(const std::string& name);
};

}  // namespace art
