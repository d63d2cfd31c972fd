#include "scenes/gp/behaviours/FollowActiveTruck.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/state/SceneVocabulary.h"

namespace scenes::gp {

bool FollowActiveTruck::follow() {
  // The truck found last time stays the one while it is active and still the truck: a
  // search of the whole farm every frame costs more than the rest of the frame.
  auto truck = truck_.lock();
  if (!truck || !truck->activeInHierarchy() || !truck->CompareTag(game::tags::truck)) {
    truck = eng::GameObject::FindWithTag(game::tags::truck);
    truck_ = truck;
  }
  if (!truck) {
    if (!reported_) eng::Log::info(gameObject().path() + ": no active truck to follow");
    reported_ = true;
    return false;
  }
  transform().setPosition(truck->transform().position() + offset);
  if (takeHeading) {
    const glm::vec3 f = truck->transform().forward();
    if (std::abs(f.x) + std::abs(f.z) > 1e-4f) {
      transform().setRotation(eng::lookRotation({f.x, 0.0f, f.z}));
    }
  }
  return true;
}

void FollowActiveTruck::OnEnable() { follow(); }

void FollowActiveTruck::LateUpdate() {
  if (everyFrame) follow();
}

void FollowActiveTruck::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("offset", offset);
  r.field("everyFrame", everyFrame);
  r.field("takeHeading", takeHeading);
}

}  // namespace scenes::gp
