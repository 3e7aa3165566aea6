// Particle systems: kinds of particle, bursts at a point, drawn at the system's depth.
#pragma once
#include <vector>

#include "engine/entity.h"

namespace engine {

struct ParticleKind {
  const Sprite* sprite = nullptr;
  bool randomFrame = false;  // otherwise frame 0, or animated when animate is set
  bool animate = false;
  double alphaStart = 1, alphaEnd = 1;
  int lifeMin = 60, lifeMax = 60;  // frames
  double speedMin = 1, speedMax = 1, speedIncrement = 0;
  double directionMin = 0, directionMax = 360;  // degrees
  bool orientToDirection = false;
  double orientationOffset = 0;  // added to the angle when oriented to the direction
  double scale = 1;
  platform::Rgba color{255, 255, 255, 255};
};

class ParticleSystem : public Entity {
 public:
  struct Particle {
    const ParticleKind* kind;
    double x, y, speed, direction, angle;
    int frame, age, life;
  };

  // Emits count particles of a kind at a point; directions and speeds drawn from the kind's ranges.
  void burst(const ParticleKind& kind, double px, double py, int count);
  // Emits one particle with a fixed direction (the kind's speed and life ranges still apply).
  void emit(const ParticleKind& kind, double px, double py, double direction);
  void clear() { particles_.clear(); }
  std::size_t count() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }

  void onStep() override;
  void onDraw() override;

 private:
  std::vector<Particle> particles_;
};

}  // namespace engine
