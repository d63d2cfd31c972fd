#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

void Animator::reflect(Reflector& r) {
  Behaviour::reflect(r);
  for (auto& [name, value] : flags_) r.field(name, value);
}

void ProceduralMotion::Update() {
  Animator* anim = animator_.get();
  if (!anim) {
    auto found = gameObject().GetComponent<Animator>();
    animator_ = found;
    anim = found.get();
  }
  bool on = anim && anim->GetBool(flag);
  float dt = static_cast<float>(Time::deltaTime());
  auto model = gameObject().childCount() > 0 ? gameObject().children()[0] : nullptr;
  if (!model) return;
  // A pose the model already has is not written again: most of the time the animal stands
  // and the gate rests shut, and a write tells everyone who watches the model it moved.
  eng::Transform& t = model->transform();
  if (kind == Kind::RunBob) {
    phase_ = on ? phase_ + dt * 12.0f : 0.0f;
    const glm::vec3 bob{0, std::abs(std::sin(phase_)) * 0.12f * amount, 0};
    if (t.localPosition() != bob) t.setLocalPosition(bob);
  } else {
    open_ += (on ? 1.0f : -1.0f) * dt * 2.0f;
    open_ = std::clamp(open_, 0.0f, 1.0f);
    const float yaw = -90.0f * open_ * amount;
    if (!swung_ || yaw != swungYaw_ || t.localRotation() != swungTo_) {
      t.setLocalEuler({0, yaw, 0});
      swung_ = true;
      swungYaw_ = yaw;
      swungTo_ = t.localRotation();
    }
  }
}

}  // namespace eng
