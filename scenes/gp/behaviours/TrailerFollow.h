#pragma once
// Makes a tanker hitched to a truck swing behind it like a trailer: the tanker object sits on
// the hitch (a child of the truck) and turns every frame so its axle follows the hitch's
// path, as a real trailer's wheels do. It is a look only; the tanker carries no collider.
// A jump of the truck (a cut scene putting it on a bay) straightens the trailer at once.

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace scenes::gp {

class TrailerFollow : public eng::Behaviour {
 public:
  float length = 6.0f;         // hitch to the trailer's axle, m
  float maxAngle = 65.0f;      // degrees the trailer may fold against the truck
  float resetDistance = 3.0f;  // a hitch moving further than this in one frame is a jump

  void OnEnable() override;
  void LateUpdate() override;
  void reflect(eng::Reflector& r) override;

 private:
  void straighten();
  glm::vec3 axle_{0.0f};
  glm::vec3 lastHitch_{0.0f};
};

}  // namespace scenes::gp
