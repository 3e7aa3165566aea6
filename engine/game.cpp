#include "engine/game.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/damage.h"
#include "engine/surface_rects.h"
#include "platform/memory.h"

namespace engine {

bool InputFrame::keyPressed(platform::Key key) const {
  return std::find(keysPressed.begin(), keysPressed.end(), key) != keysPressed.end();
}

Game::Game(platform::Platform& platform, GameConfig config)
    : platform_(platform), config_(config), sounds_(*this), draw_(*this), rng_(config.seed) {
  sprites_.setLogger([this](const std::string& line) { log_.line(line); });
  for (auto& t : views_) t = View{};
  resetViews();
}

Game::~Game() {
  ++entityListVersion_;  // nothing kept from a scan outlives the entities
  // Taken out of the list first, so that a destructor that looks at the game finds it empty.
  std::vector<std::unique_ptr<Entity>> all = std::move(entities_);
  entities_.clear();
  all.clear();
  services_.clear();
  if (platform_.renderer) {
    sprites_.releaseTextures(*platform_.renderer);
    draw_.releaseTextCache();
  }
}

std::size_t Game::nextTypeSlot() {
  static std::atomic<std::size_t> next{0};  // numbers types, not games: nothing of a game is kept
  return next++;
}

int Game::frames(double seconds) const { return static_cast<int>(std::lround(seconds * config_.fps)); }

int Game::irandom(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n)(rng_);
}

int Game::irandomRange(int a, int b) {
  if (b < a) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(rng_);
}

double Game::random(double x) {
  if (x <= 0) return 0;
  return std::uniform_real_distribution<double>(0, x)(rng_);
}

void Game::addScene(SceneDef scene) { scenes_[scene.name] = std::move(scene); }

bool Game::hasScene(const std::string& name) const { return scenes_.count(name) > 0; }

const SceneDef* Game::sceneDef(const std::string& name) const {
  const auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

void Game::gotoScene(const std::string& name) {
  if (!hasScene(name)) {
    log_.line("no such scene: " + name);
    return;
  }
  pendingScene_ = name;
}

void Game::startScene(const std::string& name) {
  pendingScene_ = name;
  changeScene();
}

void Game::adopt(std::unique_ptr<Entity> e, double x, double y, double depth) {
  e->game_ = this;
  e->id_ = nextId_++;
  e->x = e->xstart = x;
  e->y = e->ystart = y;
  e->depth_ = depth;
  e->timer.fill(-1);
  entities_.push_back(std::move(e));
  drawOrderDirty_ = true;
  ++entityListVersion_;
}

bool Game::isAlive(const Entity* e) const {
  if (!e) return false;
  for (const auto& owned : entities_)
    if (owned.get() == e) return owned->alive();
  return false;
}

bool Game::isAlive(std::uint64_t entityId) const {
  for (const auto& owned : entities_)
    if (owned->id() == entityId) return owned->alive();
  return false;
}

std::size_t Game::entityCount() const {
  return std::count_if(entities_.begin(), entities_.end(), [](const auto& e) { return e->alive(); });
}

// Every hook runs over the entities present when the phase began; ones made during it wait.
#define ABC_EACH_ENTITY(call)                                    \
  for (std::size_t i = 0, n = entities_.size(); i < n; ++i) {    \
    Entity* e = entities_[i].get();                              \
    if (e->alive()) e->call;                                     \
  }

void Game::step(bool draw) {
  if (!running_) return;
  beforeCountdown_ = true;
  for (std::size_t i = 0; i < frameStartListeners_.size(); ++i) frameStartListeners_[i](*this);
  readInput();
  deliverAsync();
  ABC_EACH_ENTITY(onBeginFrame());
  runTimers();
  ABC_EACH_ENTITY(onStep());
  ABC_EACH_ENTITY(advanceMotion());
  ABC_EACH_ENTITY(onEndStep());
  if (config_.draw && draw) {
    render();
    if (!sceneShown_) readAheadNextScene();
    // A frame that drew nothing has its time free: the next scene's pictures are made ready then,
    // and what the last scene and the pictures' reading freed goes back to the system.
    else if (drawnRects_.empty()) {
      if (platform_.renderer && (sprites_.prepareNext(*platform_.renderer) || std::exchange(memoryFreed_, false)))
        platform::returnFreedMemory();
    }
    // One that drew little hands the renderer the frames of sprites made already, up to an eighth
    // of the screen with what it drew (a first run's language list opens while a badge still grows).
    else if (const long spare = pixelsToSpare(); spare > 0) {
      sprites_.prepareNext(*platform_.renderer, spare);
    }
  }
  if (endRequested_) {
    ABC_EACH_ENTITY(onGameEnd());
    running_ = false;
  } else if (!pendingScene_.empty()) {
    changeScene();
  }
  purge();
  ++frame_;
  os().advanceFrame(1.0 / config_.fps);
}

void Game::end() { endRequested_ = true; }

void Game::runTimers() {
  // Count every timer down first, then fire the ones that ran out: a timer set by another hook
  // of this phase then waits its full count instead of losing a frame to the ongoing pass, and
  // so does one set earlier in this frame, before the countdown.
  beforeCountdown_ = false;
  dueTimers_.clear();
  for (std::size_t i = 0, n = entities_.size(); i < n; ++i) {
    Entity* e = entities_[i].get();
    const std::uint16_t skip = std::exchange(e->armedBeforeCountdown_, 0);
    if (!e->alive()) continue;
    for (int t = 0; t < kTimers; ++t)
      if (e->timer[t] > 0 && !(skip & (1u << t)) && --e->timer[t] == 0) {
        e->timer[t] = -1;
        dueTimers_.push_back({e, t});
      }
  }
  for (const auto& [e, t] : dueTimers_)
    if (e->alive() && e->timer[t] == -1) e->onTimer(t);  // unless re-armed by an earlier hook
}

void Game::readInput() {
  raw_.keysPressed.clear();
  raw_.wheel = 0;
  raw_.resized = raw_.targetsLost = raw_.quit = raw_.resumed = raw_.backgrounded = false;
  for (auto& f : raw_.fingers) f.pressed = f.released = false;
  if (platform_.input) platform_.input->poll(raw_);
  if (raw_.quit) end();
  if (raw_.backgrounded) {
    AsyncEvent ev;
    ev.name = kBeforeBackground;
    postAsync(std::move(ev));
  }
  if (raw_.resumed) {
    AsyncEvent ev;
    ev.name = "afterResume";
    postAsync(std::move(ev));
  }
  targetsLost_ = raw_.targetsLost;
  input_.keysPressed = raw_.keysPressed;
  input_.backPressed = input_.keyPressed(platform::Key::Back);
  input_.wheel = raw_.wheel;
  input_.ctrl = raw_.ctrl, input_.shift = raw_.shift, input_.alt = raw_.alt;
  double scale = 1, offX = 0, offY = 0;
  surfaceFit(scale, offX, offY);
  for (int k = 0; k < platform::kFingers; ++k) {
    const auto& f = raw_.fingers[k];
    auto& out = input_.fingers[k];
    out.down = f.down, out.pressed = f.pressed, out.released = f.released;
    if (raw_.inSceneUnits) {
      out.x = f.x, out.y = f.y;
    } else {
      double sx, sy;
      surfaceToScene((f.x - offX) / scale, (f.y - offY) / scale, sx, sy);
      out.x = static_cast<float>(sx), out.y = static_cast<float>(sy);
    }
  }
}

void Game::consumeBackKey() {
  input_.backPressed = false;
  auto& keys = input_.keysPressed;
  keys.erase(std::remove(keys.begin(), keys.end(), platform::Key::Back), keys.end());
}

void Game::deliverAsync() {
  if (platform_.http) {
    httpResults_.clear();
    platform_.http->poll(httpResults_);
    for (auto& r : httpResults_) {
      AsyncEvent ev;
      ev.kind = AsyncKind::Http;
      ev.http = std::move(r);
      pendingAsync_.push_back(std::move(ev));
    }
  }
  if (pendingAsync_.empty()) return;
  std::vector<AsyncEvent> now;
  now.swap(pendingAsync_);
  for (const auto& ev : now) ABC_EACH_ENTITY(onAsync(ev));
}

void Game::changeScene() {
  const std::string next = pendingScene_;
  pendingScene_.clear();
  if (!scene_.name.empty()) {
    for (const auto& listener : sceneLeftListeners_) listener(*this);
    ABC_EACH_ENTITY(onSceneEnd());
  }
  // Non-persistent entities leave without their destroyed hook, as a scene ending is not a destruction.
  for (auto& owned : entities_)
    if (!owned->persistent && owned->alive()) {
      owned->destroyed_ = true;
      queueFree(owned.get());
    }
  purge();
  const SceneDef& coming = scenes_.at(next);
  if (platform_.renderer) {
    if (coming.firstPictures) sprites_.touch(coming.firstPictures(*this));  // made ready for it: kept
    sprites_.trim(kSpriteBudgetBytes, *platform_.renderer);
  }
  previousScene_ = scene_.name;
  scene_ = coming;
  resetViews();
  sceneShown_ = false;
  memoryFreed_ = true;
  if (scene_.create) scene_.create(*this);
  ABC_EACH_ENTITY(onSceneStart());
}

long Game::pixelsToSpare() const {
  if (!platform_.renderer) return 0;
  long left = static_cast<long>(platform_.renderer->surfaceWidth()) * platform_.renderer->surfaceHeight() / 8;
  for (const auto& r : drawnRects_) left -= static_cast<long>(r.w) * r.h;
  return left;
}

// Its first frame is drawn: of what was read ahead for the scene, what it shows a moment later
// stays wanted (and is made ready in frames that draw nothing), the rest was a guess that missed
// and goes. Then the guess for the scene after it.
void Game::readAheadNextScene() {
  sceneShown_ = true;
  if (!platform_.renderer) return;
  std::vector<Picture> pictures;
  if (scene_.firstPictures) pictures = scene_.firstPictures(*this);
  if (scene_.next)
    if (const SceneDef* next = sceneDef(scene_.next(*this)); next && next->firstPictures)
      for (auto& p : next->firstPictures(*this)) pictures.push_back(std::move(p));
  sprites_.readAhead(pictures, *platform_.renderer);
}

void Game::queueFree(Entity* e) {
  doomed_.push_back(e);
  drawOrderDirty_ = true;
}

void Game::purge() {
  // The dead are moved out before any is freed: a destructor may look at the game's entities, and
  // must find the list whole (no slot emptied half-way through compacting it). One that destroys
  // another queues it, and it goes in the next round.
  std::vector<std::unique_ptr<Entity>> gone;
  while (!doomed_.empty()) {
    doomed_.clear();
    std::size_t kept = 0;
    for (auto& e : entities_) {
      if (!e->alive()) gone.push_back(std::move(e));
      else entities_[kept++] = std::move(e);
    }
    entities_.resize(kept);
    drawOrderDirty_ = true;
    ++entityListVersion_;
    gone.clear();
  }
}

void Game::sortDrawOrder() {
  if (!drawOrderDirty_) return;
  drawOrder_.clear();
  for (auto& owned : entities_)
    if (owned->alive()) drawOrder_.push_back(owned.get());
  // Larger depth first, so the smallest depth ends up in front; creation order on ties.
  std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](Entity* a, Entity* b) { return a->depth() > b->depth(); });
  drawOrderDirty_ = false;
}

int Game::displayWidth() const { return platform_.renderer ? platform_.renderer->outputWidth() : scene_.width; }
int Game::displayHeight() const { return platform_.renderer ? platform_.renderer->outputHeight() : scene_.height; }

void Game::resetViews() {
  const int dw = std::max(1, displayWidth()), dh = std::max(1, displayHeight());
  if (platform_.renderer) platform_.renderer->resizeSurface(dw, dh);
  View& v = views_[0];
  v.visible = true;
  v.x = 0, v.y = 0, v.w = scene_.width, v.h = scene_.height;
  const double scale = std::min(double(dw) / scene_.width, double(dh) / scene_.height);
  v.portW = static_cast<int>(std::lround(scene_.width * scale));
  v.portH = static_cast<int>(std::lround(scene_.height * scale));
  v.portX = (dw - v.portW) / 2;
  v.portY = (dh - v.portH) / 2;
  views_[1].visible = views_[2].visible = false;
}

void Game::surfaceFit(double& scale, double& offX, double& offY) const {
  scale = 1, offX = 0, offY = 0;
  if (!platform_.renderer) return;
  const auto& r = *platform_.renderer;
  const int sw = std::max(1, r.surfaceWidth()), sh = std::max(1, r.surfaceHeight());
  scale = std::min(double(r.outputWidth()) / sw, double(r.outputHeight()) / sh);
  if (scale <= 0) scale = 1;
  offX = (r.outputWidth() - sw * scale) / 2;
  offY = (r.outputHeight() - sh * scale) / 2;
}

void Game::surfaceToScene(double px, double py, double& sx, double& sy) const {
  const View& v = views_[0];
  sx = v.x + (px - v.portX) * v.w / std::max(1, v.portW);
  sy = v.y + (py - v.portY) * v.h / std::max(1, v.portH);
}

void Game::render() {
  if (!platform_.renderer) return;
  auto& r = *platform_.renderer;
  recordDrawList();
  const platform::RectI surface{0, 0, r.surfaceWidth(), r.surfaceHeight()};
  const bool whole = config_.drawAll || !r.frameKept();
  if (whole)
    drawnRects_ = {surface};
  else
    drawnRects_ = changedRects(lastDrawList_, drawList_, surface, &changes_);
  if (whole) underlays_.clear(r);  // a new size, a window uncovered: what was kept may not fit
  lastDrawList_.swap(drawList_);
  if (drawnRects_.empty()) return;  // the screen already shows this frame
  drawRects(drawnRects_, !whole);
  r.present(drawnRects_);
}

// Every entity draws into the list, view by view, as one group per entity and view.
void Game::recordDrawList() {
  auto& r = *platform_.renderer;
  sortDrawOrder();
  draw_.resetCount();
  r.setTarget(0);
  drawList_.clear();
  draw_.record(&drawList_);
  for (int i = 0; i < kViews; ++i) {
    const View& v = views_[i];
    if (!v.visible || v.w <= 0 || v.h <= 0 || v.portW <= 0 || v.portH <= 0) continue;
    drawingView_ = i;
    draw_.setViewport({v.portX, v.portY, v.portW, v.portH});
    // Inside the viewport, coordinates start at the port's corner.
    draw_.setTransform(v.x, v.y, v.portW / v.w, v.portH / v.h, 0, 0);
    for (Entity* e : drawOrder_)
      if (e->alive() && e->visible) {
        draw_.beginGroup(e->id() * kViews + i, e->depth());
        e->onDraw();
      }
  }
  drawingView_ = -1;
  draw_.record(nullptr);
}

// Each rectangle is cleared and the commands reaching into it are drawn again, clipped to it. While
// the surface still shows the last frame (drawList_ now), what it shows is built on where it can be.
void Game::drawRects(const std::vector<platform::RectI>& rects, bool lastFrameShown) {
  auto& r = *platform_.renderer;
  const platform::RectI surface{0, 0, r.surfaceWidth(), r.surfaceHeight()};
  for (const auto& rect : rects) {
    const auto shown = lastFrameShown ? stillShown(drawList_, lastDrawList_, rect) : std::nullopt;
    const auto parts = lastFrameShown && !shown ? splitUnderLayer(lastDrawList_, changes_, rect)
                                                : std::vector<platform::RectI>{};
    if (parts.empty()) drawRect(rect, lastFrameShown, shown);
    for (const auto& part : parts)
      drawRect(part, lastFrameShown, stillShown(drawList_, lastDrawList_, part));
  }
  r.setClip(nullptr);
  r.setViewport(surface.x, surface.y, surface.w, surface.h);
  r.setSmoothing(draw_.smoothing());
}

// shown: where the commands the surface still shows in rect end.
void Game::drawRect(const platform::RectI& rect, bool lastFrameShown, std::optional<std::size_t> shown) {
  auto& r = *platform_.renderer;
  const DrawList& list = lastDrawList_;
  const auto& commands = list.commands();
  const platform::RectI surface{0, 0, r.surfaceWidth(), r.surfaceHeight()};
  // What lies under the topmost picture or fill hiding the whole rectangle is never seen.
  std::size_t from = list.topCover(rect);
  bool covered = from < commands.size();
  std::size_t next = 0;
  if (shown) {
    from = covered ? std::max(from, *shown) : *shown;
    covered = true;  // by what the surface shows
  } else if (lastFrameShown && covered && underlays_.draw(list, changes_.changedNow, rect, surface, r, next)) {
    from = std::max(from, next);
  }
  r.setViewport(surface.x, surface.y, surface.w, surface.h);
  r.setClip(&rect);
  if (!covered) {
    r.clear({0, 0, 0, 255});
    from = 0;
  }
  platform::RectI viewport = surface;
  bool smooth = draw_.smoothing();
  r.setSmoothing(smooth);
  for (std::size_t i = from; i < commands.size(); ++i)
    if (rects::overlap(commands[i].bounds, rect)) list.replay(commands[i], r, viewport, smooth);
}

platform::Image Game::screenshot() {
  if (!platform_.renderer) return {};
  return platform_.renderer->readSurface();
}

}  // namespace engine
