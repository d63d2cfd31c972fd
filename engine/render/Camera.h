#pragma once
// A camera; the app renders through the enabled, active camera with the highest depth.

#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class Camera : public Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  int depth = 0;

  // The camera the app draws through this frame, or null.
  static Camera* main();
  void OnEnable() override;
  void OnDisable() override;
  void reflect(Reflector& r) override;

 private:
  static std::vector<Camera*>& live();
};

}  // namespace eng
