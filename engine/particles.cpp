/*
 * Moves and draws short-lived particles held by value in one vector. Emitting fixes a particle's
 * random values once but keeps only a pointer to its kind, so the kind must outlive its particles,
 * and a change to it shows in live ones. A step ages, moves and compacts the vector; a draw works
 * out opacity from age.
 */
#include "engine/particles.h"

#include <cmath>

#include "engine/game.h"
#include "engine/sprite.h"

namespace engine {

namespace {
// An empty or reversed range gives a without calling random().
double between(Game& g, double a, double b) { return a + (b > a ? g.random(b - a) : 0.0); }
}  // namespace

void ParticleSystem::emit(const ParticleKind& kind, double px, double py, double direction) {
  Game& g = game();
  Particle p{};
  p.kind = &kind;
  p.x = px, p.y = py;
  p.speed = between(g, kind.speedMin, kind.speedMax);
  p.direction = direction;
  p.angle = kind.orientToDirection ? direction + kind.orientationOffset : 0;
  p.frame = (kind.randomFrame && kind.sprite && kind.sprite->frameCount() > 0) ? g.irandom(kind.sprite->frameCount() - 1) : 0;
  p.age = 0;
  p.life = kind.lifeMin + (kind.lifeMax > kind.lifeMin ? g.irandom(kind.lifeMax - kind.lifeMin) : 0);
  particles_.push_back(p);
}

void ParticleSystem::burst(const ParticleKind& kind, double px, double py, int count) {
  for (int i = 0; i < count; ++i) emit(kind, px, py, between(game(), kind.directionMin, kind.directionMax));
}

void ParticleSystem::onStep() {
  std::size_t keep = 0;
  for (auto& p : particles_) {
    // Age rises before the test: with a life of 60 a particle moves on 59 steps and is dropped on
    // the 60th.
    if (++p.age >= p.life) continue;
    const double rad = p.direction * M_PI / 180.0;
    p.x += std::cos(rad) * p.speed;
    p.y -= std::sin(rad) * p.speed;
    p.speed += p.kind->speedIncrement;
    if (p.kind->animate && p.kind->sprite && p.kind->sprite->frameCount() > 0)
      p.frame = (p.frame + 1) % p.kind->sprite->frameCount();
    // The write index never passes the one being read, so compacting in place loses nothing and
    // keeps the drawing order.
    particles_[keep++] = p;
  }
  particles_.resize(keep);
}

void ParticleSystem::onDraw() {
  // Particles that have flown out of the view being drawn are not drawn: fast bursts leave most
  // of their particles off screen for most of their lives.
  const int v = game().drawingView();
  const View* view = v >= 0 ? &game().views()[v] : nullptr;
  for (const auto& p : particles_) {
    const ParticleKind& k = *p.kind;
    if (view) {
      // The whole diagonal covers any rotation about an origin inside the picture.
      const double reach = (k.sprite ? std::hypot(k.sprite->width(), k.sprite->height()) : 4) * k.scale;
      if (p.x < view->x - reach || p.x > view->x + view->w + reach || p.y < view->y - reach ||
          p.y > view->y + view->h + reach)
        continue;
    }
    const double t = p.life > 0 ? double(p.age) / p.life : 1;
    const double a = k.alphaStart + (k.alphaEnd - k.alphaStart) * t;
    if (k.sprite) game().draw().sprite(k.sprite, p.frame, p.x, p.y, k.scale, k.scale, p.angle, k.color, a);
    else game().draw().circle(p.x, p.y, 4 * k.scale, k.color, a);
  }
}

}  // namespace engine
