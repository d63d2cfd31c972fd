#pragma once
// The gameplay scene as the game ships it, in a runtime of its own: an in-memory store, the
// silent audio backend, a stand-in main menu at build index 1 and "gp" at index 5. `parts`
// holds what the last build made, so tests can reach every object by role.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/MemoryPrefs.h"
#include "scenes/gp/GameplayScene.h"

namespace gptest {

using GO = std::shared_ptr<eng::GameObject>;

class GpTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Stores the choice, loads "gp" and runs its first frame (the starts).
  void start(int mode, int level, int vehicle = 0);
  // Frames of 0.02 s: one physics step each. Counted in frames, so a stopped world (time
  // scale 0) still returns.
  void run(double seconds) { frames(static_cast<int>(seconds / 0.02 + 0.5)); }
  void frames(int n) { rt.runFrames(n, 0.02); }
  // Error lines logged since the test began.
  std::vector<std::string> errors() const;

  eng::Runtime rt;
  std::shared_ptr<eng::MemoryPrefs> prefs = std::make_shared<eng::MemoryPrefs>();
  std::shared_ptr<eng::NullAudioBackend> audio;
  scenes::gp::GameplayFiles files = scenes::gp::GameplayFiles::installed();
  scenes::gp::GameplayParts parts;
};

bool active(const GO& o);
glm::vec3 pos(const GO& o);
float flatDistance(glm::vec3 a, glm::vec3 b);

}  // namespace gptest
