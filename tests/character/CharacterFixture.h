#pragma once
// A runtime with an in-memory store and silent audio, one small scene built by the test,
// and a few helpers to look at poses. One physics step per frame throughout.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/state/PrefsKeys.h"

namespace chartest {

using GO = std::shared_ptr<eng::GameObject>;

constexpr double kStep = 0.02;  // the fixed step, so every frame runs exactly one

class CharacterTest : public testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
    backend = eng::Audio::useNullBackend();
    rt.setService<eng::Prefs>(prefs);
  }
  void setLevel(int mode, int level) {
    prefs->setInt(game::keys::Mode, mode);
    prefs->setInt(game::keys::levelno, level);
  }
  // Builds the scene with `build` and loads it; nothing has started yet.
  void open(std::function<void(eng::Scene&)> build) {
    rt.scenes().setBuildList({{"gp", std::move(build)}});
    rt.scenes().loadNow(0);
  }
  void steps(int n) {
    for (int k = 0; k < n; ++k) rt.frame(kStep);
  }
  eng::Scene& scene() { return rt.scenes().activeScene(); }

  eng::Runtime rt;
  std::shared_ptr<eng::MemoryPrefs> prefs = std::make_shared<eng::MemoryPrefs>();
  std::shared_ptr<eng::NullAudioBackend> backend;
};

inline glm::vec3 pos(const GO& go) { return go->transform().position(); }

// Heading about the vertical axis in -180..180 degrees.
inline float yawOf(const GO& go) {
  float y = go->transform().eulerAngles().y;
  return y > 180.0f ? y - 360.0f : y;
}

inline void setYaw(const GO& go, float degrees) {
  go->transform().setRotation(eng::eulerDegrees({0.0f, degrees, 0.0f}));
}

// Angle in degrees between two orientations.
inline float angleBetween(const glm::quat& a, const glm::quat& b) {
  float d = std::abs(glm::dot(a, b));
  return glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
}

}  // namespace chartest
