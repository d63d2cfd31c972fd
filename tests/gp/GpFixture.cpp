/*
 * Sets up a fresh runtime for each test and loads the gameplay scene into it. SetUp clears the
 * shared log, toasts and ad state, then registers the scenes; start() stores the player's choice
 * and loads the scene, whose builder fills `parts`. A test may change `files` between the two.
 * TearDown unloads the scenes and resets the ad state.
 */
#include "GpFixture.h"

#include "engine/core/Scene.h"
#include "engine/ui/Toast.h"
#include "game/ads/AdObjects.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"
#include "scenes/BuildList.h"

namespace gptest {

bool active(const GO& o) { return o && o->activeInHierarchy(); }
glm::vec3 pos(const GO& o) { return o->transform().position(); }
// Ignores height: (0, 5, 0) and (3, 0, 4) are 5 apart.
float flatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

void GpTest::SetUp() {
  eng::Log::setEcho(false);
  eng::Log::clear();
  eng::Toast::clear();
  game::ads::resetProcessState();
  game::ads::installFromFiles(scenes::assetPath("ads/ad_settings.json"),
                              scenes::assetPath("ads/sandbox.json"));
  audio = eng::Audio::useNullBackend();
  rt.setService<eng::Prefs>(prefs);
  auto none = [](eng::Scene&) {};
  // The order is the build index, so the empty scenes keep the gameplay scene at index 5.
  rt.scenes().setBuildList({{game::scene::Splash, none},
                            {game::scene::MainMenu, none},
                            {game::scene::TruckSelection, none},
                            {game::scene::ModeSelection, none},
                            {game::scene::LevelSelection, none},
                            {game::scene::gp, [this](eng::Scene& s) {
                               // Runs at every load, so a second start() replaces `parts`; objects
                               // taken from it earlier belong to the previous scene.
                               parts = scenes::gp::buildGameplayScene(s, files);
                             }}});
}

void GpTest::TearDown() {
  rt.scenes().unloadAll();
  game::ads::resetProcessState();
}

void GpTest::start(int mode, int level, int vehicle) {
  // The choice is stored before the load, so it is there when the scene is built.
  prefs->setInt(game::keys::Mode, mode);
  prefs->setInt(game::keys::levelno, level);
  prefs->setInt(game::keys::vehicle, vehicle);
  rt.scenes().loadNow(game::scene::GameplayIndex);
  rt.frame(0.02);
}

std::vector<std::string> GpTest::errors() const {
  std::vector<std::string> out;
  for (const auto& l : eng::Log::lines())
    if (l.error) out.push_back(l.text);
  return out;
}

}  // namespace gptest
