/*
 * Each Update moves the texture offset on by the frame's game time and hands it to the renderer,
 * if there is one; reflect lets the same offset be read and set by name.
 */
#include "game/level/ArrowAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/state/SceneVocabulary.h"

namespace game {

void ArrowAnimation::Update() {
  // A frame of 0.3 s takes 0.1 off x, and the count goes on even without a renderer.
  increment.x -= static_cast<float>(eng::Time::deltaTime() / kSecondsPerTextureWidth);
  auto renderer = thisRenderer.lock();
  if (!renderer) {
    // Once, not every frame: an arrow without a renderer is a scene fault, not news.
    if (!reported_) {
      reported_ = true;
      eng::Log::error("ArrowAnimation on '" + gameObject().path() + "': thisRenderer is not set");
    }
    return;
  }
  renderer->setTextureOffset(material::MainTex, increment);
}

void ArrowAnimation::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("thisRenderer", thisRenderer);
  // The offset goes out as a three-part vector with z at 0, and z is ignored on the way in.
  r.prop(
      "increment", [this] { return eng::Value(glm::vec3(increment, 0.0f)); },
      [this](const eng::Value& v) {
        const glm::vec3 p = eng::toVec3(v);
        increment = {p.x, p.y};
      });
}

}  // namespace game
