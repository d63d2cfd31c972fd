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
  if (kind == Kind::RunBob) {
    phase_ = on ? phase_ + dt * 12.0f : 0.0f;
    model->transform().setLocalPosition({0, std::abs(std::sin(phase_)) * 0.12f * amount, 0});
  } else {
    open_ += (on ? 1.0f : -1.0f) * dt * 2.0f;
    open_ = std::clamp(open_, 0.0f, 1.0f);
    model->transform().setLocalEuler({0, -90.0f * open_ * amount, 0});
  }
}

}  // namespace eng
