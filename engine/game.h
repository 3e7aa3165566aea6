// The frame loop, the scene registry, the entity list and the services a game shares.
#pragma once
#include <any>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async_event.h"
#include "engine/damage.h"
#include "engine/draw.h"
#include "engine/entity.h"
#include "engine/log.h"
#include "engine/sounds.h"
#include "engine/sprite.h"
#include "engine/underlay.h"
#include "engine/views.h"
#include "platform/platform.h"

namespace engine {

struct SceneDef {
  std::string name;
  int width = 1024;
  int height = 576;
  std::function<void(Game&)> create;  // creates the scene's entities
  // What it shows the moment it starts, read ahead while the scene before it plays.
  std::function<std::vector<Picture>(Game&)> firstPictures = nullptr;
  // The scene most likely to follow it ("" for none): its first pictures are read ahead once this
  // one's first frame is drawn.
  std::function<std::string(Game&)> next = nullptr;
};

// One frame of input in scene units, as view 0 maps it.
struct InputFrame {
  std::array<platform::FingerState, platform::kFingers> fingers{};
  bool backPressed = false;
  std::vector<platform::Key> keysPressed;
  int wheel = 0;
  bool ctrl = false, shift = false, alt = false;
  bool keyPressed(platform::Key key) const;
};

struct GameConfig {
  int fps = 60;
  unsigned seed = 1;
  bool draw = true;  // tests of logic alone may skip drawing
  bool drawAll = false;  // every frame drawn whole, as a reference for drawing only what changed
};

class Game {
 public:
  Game(platform::Platform& platform, GameConfig config = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Outside world.
  platform::Platform& platform() { return platform_; }
  platform::Renderer& renderer() { return *platform_.renderer; }
  platform::Audio& audio() { return *platform_.audio; }
  platform::Storage& storage() { return *platform_.storage; }
  platform::Http& http() { return *platform_.http; }
  platform::Os& os() { return *platform_.os; }
  Log& log() { return log_; }
  SpriteLibrary& sprites() { return sprites_; }
  SoundBank& sounds() { return sounds_; }
  Draw& draw() { return draw_; }

  // Time and chance.
  int fps() const { return config_.fps; }
  int frames(double seconds) const;  // seconds at the frame rate, rounded
  std::uint64_t frame() const { return frame_; }
  // Whether this frame's timers are still to count down (input, answers and begin-frame hooks).
  bool beforeCountdown() const { return beforeCountdown_; }
  std::mt19937& rng() { return rng_; }
  int irandom(int n);                // 0..n inclusive
  int irandomRange(int a, int b);    // a..b inclusive
  double random(double x);           // [0, x)

  // Scenes.
  void addScene(SceneDef scene);
  bool hasScene(const std::string& name) const;
  void gotoScene(const std::string& name);  // happens at the end of this frame
  void startScene(const std::string& name);  // happens now; for the first scene
  bool sceneChangePending() const { return !pendingScene_.empty(); }
  // Run as a scene ends, before its entities' scene-end hooks; for subsystems without entities.
  void onSceneLeft(std::function<void(Game&)> listener) { sceneLeftListeners_.push_back(std::move(listener)); }
  // Run at the start of every frame, before input reaches the entities; for subsystems without entities.
  void onFrameStart(std::function<void(Game&)> listener) { frameStartListeners_.push_back(std::move(listener)); }
  const std::string& sceneName() const { return scene_.name; }
  const SceneDef* sceneDef(const std::string& name) const;  // nullptr when there is none
  const std::string& previousSceneName() const { return previousScene_; }
  int sceneWidth() const { return scene_.width; }
  int sceneHeight() const { return scene_.height; }

  // Entities. create() runs the created hook at once.
  template <class T, class... Args>
  T* create(double x, double y, double depth = 0, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    adopt(std::move(owned), x, y, depth);
    raw->onCreate();
    return raw;
  }
  template <class T>
  void each(const std::function<void(T&)>& fn) {
    for (std::size_t i = 0, n = entities_.size(); i < n; ++i) {
      Entity* e = entities_[i].get();
      if (!e->alive()) continue;
      if (auto* t = dynamic_cast<T*>(e)) fn(*t);
    }
  }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    each<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  // Asked every frame by many: the answer is kept by the game until the list changes or the entity
  // found dies (entities only join at the end, and the dead never come back).
  template <class T>
  T* first() {
    const std::size_t slot = typeSlot<T>();
    if (slot >= firstKept_.size()) firstKept_.resize(slot + 1);
    KeptFirst& kept = firstKept_[slot];
    if (kept.version == entityListVersion_ && (!kept.entity || kept.entity->alive()))
      return static_cast<T*>(kept.typed);
    T* found = nullptr;
    for (auto& owned : entities_)
      if (owned->alive())
        if (auto* t = dynamic_cast<T*>(owned.get())) {
          found = t;
          break;
        }
    kept = {entityListVersion_, found, found};
    return found;
  }
  template <class T>
  bool exists() { return first<T>() != nullptr; }
  template <class T>
  int count() {
    int n = 0;
    each<T>([&](T&) { ++n; });
    return n;
  }
  template <class T>
  T* nearest(double px, double py) {
    T* best = nullptr;
    double bestD = 0;
    each<T>([&](T& t) {
      double d = (t.x - px) * (t.x - px) + (t.y - py) * (t.y - py);
      if (!best || d < bestD) best = &t, bestD = d;
    });
    return best;
  }
  bool isAlive(const Entity* e) const;  // e is still in the game and not destroyed
  bool isAlive(std::uint64_t entityId) const;
  std::size_t entityCount() const;
  const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }
  // Changes whenever an entity joins or leaves the list: a scan by type can be kept until then.
  std::uint64_t entityListVersion() const { return entityListVersion_; }

  // The frame.
  // draw false: a logic step whose frame is not shown (a later step of the same screen frame is).
  void step(bool draw = true);
  bool running() const { return running_; }
  void end();  // game end hooks run and the loop stops at the end of this frame
  // Draws the scene through its views where it changed since the last frame, and presents that.
  void render();
  const std::vector<platform::RectI>& lastDrawnRects() const { return drawnRects_; }
  int keptUnderlays() const { return underlays_.pictures(); }  // pictures kept of what lies under a change
  platform::Image screenshot();

  // Input of this frame in scene units.
  const InputFrame& input() const { return input_; }
  void clearPrimaryButton() {}  // touchable entities never see a runtime mouse hook
  // Takes this frame's back-key press away from everyone who reads the input after the caller.
  void consumeBackKey();
  // Screen pixel of the application surface to scene units through view 0.
  void surfaceToScene(double px, double py, double& sx, double& sy) const;

  // Views and the application surface.
  Views& views() { return views_; }
  int drawingView() const { return drawingView_; }  // which view is being drawn, -1 outside drawing
  void resetViews();  // view 0 shows the whole scene, fitted into the surface without distortion
  int displayWidth() const;
  int displayHeight() const;
  bool targetsLost() const { return targetsLost_; }

  // Asynchronous events are delivered to every entity at the start of the next frame.
  void postAsync(AsyncEvent event) { pendingAsync_.push_back(std::move(event)); }

  // Shared state of the game's subsystems, made on first use; T is built from Game& when it can be.
  template <class T>
  T& service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it == services_.end()) {
      std::shared_ptr<T> made;
      if constexpr (std::is_constructible_v<T, Game&>)
        made = std::make_shared<T>(*this);
      else
        made = std::make_shared<T>();
      it = services_.emplace(std::type_index(typeid(T)), made).first;
    }
    return *std::any_cast<std::shared_ptr<T>&>(it->second);
  }
  template <class T>
  bool hasService() const { return services_.count(std::type_index(typeid(T))) > 0; }

  void markDrawOrderDirty() { drawOrderDirty_ = true; }
  // The destroyed wait here, in the order they were destroyed, until the frame's hooks are over.
  std::size_t queuedForFreeing() const { return doomed_.size(); }

 private:
  platform::Platform& platform_;
  GameConfig config_;
  Log log_;
  SpriteLibrary sprites_;
  SoundBank sounds_;
  Draw draw_;
  std::mt19937 rng_;
  std::uint64_t frame_ = 0;
  std::uint64_t nextId_ = 1;
  bool running_ = true;
  bool endRequested_ = false;
  std::map<std::string, SceneDef> scenes_;
  SceneDef scene_;
  std::string previousScene_;
  std::string pendingScene_;
  std::vector<std::function<void(Game&)>> sceneLeftListeners_;
  std::vector<std::function<void(Game&)>> frameStartListeners_;
  bool sceneShown_ = false;   // the scene's first frame is drawn
  bool memoryFreed_ = false;  // a scene ended: its pictures' memory may go back to the system
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<Entity*> doomed_;  // destroyed, still listed; freed by purge
  std::vector<Entity*> drawOrder_;
  DrawList drawList_, lastDrawList_;
  std::vector<platform::RectI> drawnRects_;
  FrameChanges changes_;  // how the frame differs from the last one
  Underlays underlays_;
  bool drawOrderDirty_ = true;
  std::uint64_t entityListVersion_ = 0;
  // What first<T>() found, by a number given to each type T when first asked for.
  struct KeptFirst {
    std::uint64_t version = ~std::uint64_t{0};  // the entity list's version when found
    Entity* entity = nullptr;
    void* typed = nullptr;  // the same entity as a T*
  };
  std::vector<KeptFirst> firstKept_;
  static std::size_t nextTypeSlot();
  template <class T>
  static std::size_t typeSlot() {
    static const std::size_t slot = nextTypeSlot();  // names the type, the same in every game
    return slot;
  }
  Views views_{};
  int drawingView_ = -1;
  bool targetsLost_ = false;
  InputFrame input_;
  platform::RawInput raw_;
  std::vector<AsyncEvent> pendingAsync_;
  std::vector<std::pair<Entity*, int>> dueTimers_;
  bool beforeCountdown_ = false;
  std::vector<platform::HttpResult> httpResults_;
  std::map<std::type_index, std::any> services_;

  friend class Entity;
  void queueFree(Entity* e);
  void adopt(std::unique_ptr<Entity> e, double x, double y, double depth);
  void readInput();
  void deliverAsync();
  void runTimers();
  void changeScene();
  void readAheadNextScene();
  long pixelsToSpare() const;  // what an eighth of the screen leaves of this frame's drawing
  void purge();
  void sortDrawOrder();
  void recordDrawList();
  // lastFrameShown: the surface still shows the last frame (not when drawing all), so what it shows
  // may be built on and what lies under a change may come from a kept picture.
  void drawRects(const std::vector<platform::RectI>& rects, bool lastFrameShown);
  void drawRect(const platform::RectI& rect, bool lastFrameShown, std::optional<std::size_t> shown);
  void surfaceFit(double& scale, double& offX, double& offY) const;
};

}  // namespace engine
