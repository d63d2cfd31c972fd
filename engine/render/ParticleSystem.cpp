/*
 * Spawns a burst of particles at the object's position and moves them under gravity until their
 * life runs out. Play replaces the previous burst, and since isPlaying only checks for remaining
 * particles, a burst ends by itself.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
float rnd(unsigned& s) {
  s = s * 1664525u + 1013904223u;
  // Drops the low 8 bits, the least random ones in this kind of generator; 16 bits over 65535 give
  // 0 to 1 inclusive.
  return static_cast<float>((s >> 8) & 0xffff) / 65535.0f;
}
}  // namespace

void ParticleSystem::Play() {
  particles_.clear();
  glm::vec3 origin = transform().position();
  for (int i = 0; i < burstCount; ++i) {
    glm::vec3 dir(rnd(seed_) * 2 - 1, rnd(seed_) * 0.8f + 0.6f, rnd(seed_) * 2 - 1);
    auto color = palette.empty() ? glm::vec4(1) : palette[static_cast<size_t>(i) % palette.size()];
    particles_.push_back({origin, dir * speed * (0.5f + rnd(seed_)), color, lifetime});
  }
}

void ParticleSystem::Stop() { particles_.clear(); }

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::Update() {
  float dt = static_cast<float>(Time::deltaTime());
  for (auto& p : particles_) {
    p.velocity.y -= 9.81f * dt;
    p.position += p.velocity * dt;
    p.life -= dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
}

void ParticleSystem::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.op("Play", [this] { Play(); });
  r.op("Stop", [this] { Stop(); });
  r.prop("isPlaying", [this] { return Value(isPlaying()); });
}

}  // namespace eng
