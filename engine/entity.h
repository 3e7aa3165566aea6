// The base of everything that lives in a scene: hooks, timers, depth, sprite and motion.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/async_event.h"
#include "platform/renderer.h"

namespace engine {

class Game;
class Sprite;
struct Path;

inline constexpr int kTimers = 12;

class Entity {
 public:
  virtual ~Entity() = default;
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Hooks. Every one is optional; the runtime calls them in the frame order of Game::step.
  virtual void onCreate() {}
  virtual void onDestroy() {}
  virtual void onBeginFrame() {}  // before any timer or step hook of the frame
  virtual void onTimer(int /*index*/) {}
  virtual void onStep() {}
  virtual void onEndStep() {}
  virtual void onDraw() { drawSelf(); }
  virtual void onPressed() {}
  virtual void onReleased() {}  // released on it
  virtual void onGlobalPress() {}
  virtual void onGlobalRelease() {}
  virtual void onBackKey() {}
  virtual void onSceneStart() {}
  virtual void onSceneEnd() {}
  virtual void onUser(int /*index*/) {}
  virtual void onGameEnd() {}
  virtual void onAsync(const AsyncEvent& /*event*/) {}
  virtual void onAnimationEnd() {}
  virtual void onPathEnd() {}

  // Whether this entity takes back-key presses (the touch pool asks).
  virtual bool tracksBackKey() const { return false; }

  Game& game() const { return *game_; }
  std::uint64_t id() const { return id_; }

  void destroy();  // deferred: hooks stop at once, memory goes at the frame's safe point
  bool alive() const { return !destroyed_; }
  void userEvent(int index) { onUser(index); }

  // Frame timers: -1 idle; n fires after n frames. Setting one inside its own hook re-arms it.
  // One set before this frame's countdown (by a press, an answer, a begin-frame hook) still waits n.
  std::array<int, kTimers> timer{};
  void setTimer(int index, int frames);
  bool timerRunning(int index) const { return timer[index] > 0; }

  double depth() const { return depth_; }
  void setDepth(double d);

  // Position, motion and look.
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double hspeed = 0, vspeed = 0;
  bool visible = true;
  bool persistent = false;

  const Sprite* sprite = nullptr;
  double imageIndex = 0;
  double imageSpeed = 1;  // frames of the sprite per game frame
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counter-clockwise as on screen
  platform::Rgba blend{255, 255, 255, 255};
  double alpha = 1;
  void setSprite(const Sprite* s);  // resets the frame when it changes
  void setSprite(const std::string& name);
  int frameCount() const;
  double width() const;   // drawn size: the sprite's size times the scale magnitude
  double height() const;

  // Shape tests in scene units; precise tests the sprite's alpha at the point.
  bool hitBox(double px, double py) const;
  bool hitPrecise(double px, double py) const;
  struct Box { double left, top, right, bottom; };
  Box bounds() const;

  // Moves up to speed units straight towards a point, stopping exactly on it.
  void moveTowards(double tx, double ty, double speed);

  // Following a path at pathSpeed units per frame; onPathEnd when the end is reached.
  void pathStart(const Path* path, double speed, bool absolute = true);
  void pathStop() { path_ = nullptr; }
  bool onPath() const { return path_ != nullptr; }
  double pathPosition = 0;  // 0..1 along the path's length
  double pathSpeed = 0;

  void drawSelf() const;

 private:
  friend class Game;
  Game* game_ = nullptr;
  std::uint64_t id_ = 0;
  double depth_ = 0;
  bool destroyed_ = false;
  std::uint16_t armedBeforeCountdown_ = 0;  // timers this frame's countdown skips, one bit each
  const Path* path_ = nullptr;
  double pathOffsetX_ = 0, pathOffsetY_ = 0;
  void advanceMotion();
};

}  // namespace engine
