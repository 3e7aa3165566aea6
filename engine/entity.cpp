/*
 * Moves, animates and hit-tests a scene object and hands its look to Draw. Angles turn
 * counter-clockwise while y grows downwards; bounds and hitPrecise use opposite forms of that
 * rotation, so a change to one needs the same in the other. The hooks called from here may change
 * the entity, so its state is settled before they run.
 */
#include "engine/entity.h"

#include <cmath>

#include "engine/game.h"
#include "engine/path.h"
#include "engine/sprite.h"

namespace engine {

void Entity::setTimer(int index, int frames) {
  timer[index] = frames;
  // One bit for each timer, so the index must stay below kTimers. The last call decides: setting
  // the timer again after the countdown clears the bit.
  const auto bit = static_cast<std::uint16_t>(1u << index);
  if (game_ && game_->beforeCountdown()) armedBeforeCountdown_ |= bit;
  else armedBeforeCountdown_ &= static_cast<std::uint16_t>(~bit);
}

void Entity::destroy() {
  if (destroyed_) return;
  // Set before the hook, so that a destroy() from inside onDestroy returns at once and the entity
  // is queued only once.
  destroyed_ = true;
  if (game_) game_->queueFree(this);
  onDestroy();
}

void Entity::setDepth(double d) {
  if (d == depth_) return;
  depth_ = d;
  if (game_) game_->markDrawOrderDirty();
}

void Entity::setSprite(const Sprite* s) {
  // Setting the same sprite every frame must not restart its animation.
  if (s == sprite) return;
  sprite = s;
  imageIndex = 0;
}

void Entity::setSprite(const std::string& name) { setSprite(game().sprites().find(name)); }

int Entity::frameCount() const { return sprite ? sprite->frameCount() : 0; }

double Entity::width() const { return sprite ? sprite->width() * std::abs(xscale) : 0; }

double Entity::height() const { return sprite ? sprite->height() * std::abs(yscale) : 0; }

Entity::Box Entity::bounds() const {
  if (!sprite) return {x, y, x, y};
  // The four corners of the box, scaled (possibly mirrored) and rotated about the origin.
  const double rad = angle * M_PI / 180.0;
  const double c = std::cos(rad), s = std::sin(rad);
  const double xs[2] = {(sprite->bboxLeft - sprite->xorigin) * xscale, (sprite->bboxRight - sprite->xorigin) * xscale};
  const double ys[2] = {(sprite->bboxTop - sprite->yorigin) * yscale, (sprite->bboxBottom - sprite->yorigin) * yscale};
  // Starts inside out, so the first corner sets all four sides.
  Box b{1e300, 1e300, -1e300, -1e300};
  for (double lx : xs)
    for (double ly : ys) {
      const double wx = x + lx * c + ly * s;
      const double wy = y - lx * s + ly * c;
      b.left = std::min(b.left, wx), b.right = std::max(b.right, wx);
      b.top = std::min(b.top, wy), b.bottom = std::max(b.bottom, wy);
    }
  return b;
}

bool Entity::hitBox(double px, double py) const {
  if (!sprite) return false;
  const Box b = bounds();
  // The right and bottom edges are excluded: a box from 10 to 20 takes 10 but not 20, so boxes
  // side by side do not both claim a point.
  return px >= b.left && px < b.right && py >= b.top && py < b.bottom;
}

bool Entity::hitPrecise(double px, double py) const {
  // A zero scale would be divided by below.
  if (!sprite || xscale == 0 || yscale == 0 || !hitBox(px, py)) return false;
  // Back from the scene to sprite pixels: undo translation, rotation and scale.
  const double rad = angle * M_PI / 180.0;
  const double c = std::cos(rad), s = std::sin(rad);
  const double dx = px - x, dy = py - y;
  const double lx = (dx * c - dy * s) / xscale + sprite->xorigin;
  const double ly = (dx * s + dy * c) / yscale + sprite->yorigin;
  const int frame = sprite->frameCount() ? static_cast<int>(imageIndex) % sprite->frameCount() : 0;
  // Floor, not a plain cast: -0.5 must become -1, outside the picture, and not column 0.
  return sprite->opaqueAt(frame, static_cast<int>(std::floor(lx)), static_cast<int>(std::floor(ly)));
}

void Entity::moveTowards(double tx, double ty, double speed) {
  const double dx = tx - x, dy = ty - y, d = std::hypot(dx, dy);
  // Snapping also avoids overshooting, and dividing by zero when already there.
  if (d <= speed) {
    x = tx, y = ty;
  } else {
    x += dx / d * speed;
    y += dy / d * speed;
  }
}

void Entity::pathStart(const Path* path, double speed, bool absolute) {
  path_ = path;
  pathSpeed = speed;
  pathPosition = 0;
  pathOffsetX_ = pathOffsetY_ = 0;
  if (!path || path->points.empty()) {
    path_ = nullptr;
    return;
  }
  const PathPoint p = path->at(0);
  // An entity at (100, 50) on a path starting at (10, 10) gets the offset (90, 40) and stays put;
  // an absolute start jumps to the path.
  if (!absolute) pathOffsetX_ = x - p.x, pathOffsetY_ = y - p.y;
  x = p.x + pathOffsetX_;
  y = p.y + pathOffsetY_;
}

void Entity::advanceMotion() {
  if (sprite && sprite->frameCount() > 0 && imageSpeed != 0) {
    imageIndex += imageSpeed;
    const double n = sprite->frameCount();
    if (imageIndex >= n) {
      // The fraction is kept for even pacing: with 4 frames, 4.25 becomes 0.25, and below, -0.25
      // becomes 3.75.
      imageIndex = std::fmod(imageIndex, n);
      onAnimationEnd();
    } else if (imageIndex < 0) {
      imageIndex = std::fmod(imageIndex, n) + n;
      onAnimationEnd();
    }
  }
  x += hspeed;
  y += vspeed;
  if (path_) {
    const double len = path_->length();
    const PathPoint here = path_->at(pathPosition);
    // The point's speed is a percentage: pathSpeed 4 at 50 moves 2 units, or 0.01 of a path 200
    // long. A path without length ends at once.
    const double step = pathSpeed * here.speed / 100.0;
    pathPosition = len > 0 ? pathPosition + step / len : 1.0;
    bool ended = pathPosition >= 1.0;
    if (ended) pathPosition = 1.0;
    const PathPoint p = path_->at(pathPosition);
    // Replaces the position, so hspeed and vspeed have no lasting effect while on a path.
    x = p.x + pathOffsetX_;
    y = p.y + pathOffsetY_;
    if (ended) {
      // Cleared before the hook, so that onPathEnd can start another path without losing it.
      path_ = nullptr;
      onPathEnd();
    }
  }
}

void Entity::drawSelf() const {
  if (!sprite || sprite->frameCount() == 0) return;
  game().draw().sprite(sprite, static_cast<int>(imageIndex), x, y, xscale, yscale, angle, blend, alpha);
}

}  // namespace engine
