#pragma once
// A burst of coloured particles (confetti, flashes). Simulated on the CPU; the app draws
// the live particles as small quads.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class ParticleSystem : public Behaviour {
 public:
  struct Particle {
    glm::vec3 position, velocity;
    glm::vec4 color;
    float life;
  };
  int burstCount = 40;
  float lifetime = 1.5f;
  float speed = 6.0f;
  bool playOnEnable = true;
  std::vector<glm::vec4> palette{{1, 0.3f, 0.3f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1, 1}};

  void Play();
  void Stop();
  bool isPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void Update() override;
  void reflect(Reflector& r) override;

 private:
  std::vector<Particle> particles_;
  unsigned seed_ = 12345;
};

}  // namespace eng
