/*
 * Drives a level from start to finish with a simple bot and prints how it went. The bot first gets
 * the walker to the truck where the level needs it, then loops: find the active checkpoint, steer
 * and set the pedals through axis overrides, run a few frames. It stops on completion, on game
 * over, when stuck or after 400 seconds of game time.
 */
#include <cstdio>
#include "GpFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
namespace gptest {
class Drive : public GpTest, public ::testing::WithParamInterface<std::pair<int,int>> {};
TEST_P(Drive, Bot) {
  auto [mode, level] = GetParam();
  // The TRUCK environment variable picks the truck index; 0 when it is unset.
  int truckNo = getenv("TRUCK") ? atoi(getenv("TRUCK")) : 0;
  start(mode, level, truckNo);
  auto& in = rt.input();
  GO truck = parts.trucks[truckNo].root;
  if (mode == 1 && level != 1) { parts.driver.root->transform().setPosition(parts.trucks[truckNo].door->transform().position()); frames(5); }
  if (mode == 2) { parts.farmer.root->transform().setPosition(parts.animal[level].first->transform().position()); frames(5); }
  double t = 0; int stuck = 0; glm::vec3 lastPos = pos(truck);
  while (t < 400) {
    if (parts.hud.hud->game_complete_panel->activeInHierarchy()) break;
    if (parts.hud.hud->game_over_panel->activeInHierarchy()) { std::printf("FAILED (water?) at t=%.1f\n", t); break; }
    GO m;
    std::vector<std::vector<GO>> lists = mode == 1 ? std::vector<std::vector<GO>>{parts.milk[level].fp1, parts.milk[level].fp2} : std::vector<std::vector<GO>>{parts.animal[level].fp1};
    // The last active checkpoint wins, so in Milk mode one from fp2 takes precedence over fp1.
    for (auto& l : lists) for (auto& g : l) if (g->activeSelf()) m = g;
    if (!truck->activeInHierarchy() || !m || !parts.hud.vehicleControls->activeInHierarchy()) { in.setAxisOverride("Throttle", 0); in.setAxisOverride("Steer", 0); frames(10); t += 0.2; continue; }
    glm::vec3 p = pos(truck), f = truck->transform().forward();
    glm::vec3 to = pos(m) - p; to.y = 0;
    float dist = glm::length(to);
    // Facing +z with the target towards +x gives atan2(-1, 0), about -1.57, so steer clamps to +1.
    float ang = std::atan2(f.x * to.z - f.z * to.x, f.x * to.x + f.z * to.z);  // + = target to the left in x-z
    float steer = std::clamp(-ang * 2.0f, -1.0f, 1.0f);
    float speed = parts.trucks[truckNo].controller->speed();
    float want = dist < 25 ? 12.0f : 35.0f;
    if (std::abs(ang) > 0.8f) want = 10;
    in.setAxisOverride("Steer", steer);
    in.setAxisOverride("Throttle", speed < want ? 1.0f : 0.0f);
    // Between want and want + 8 the truck coasts; aiming for 12, it brakes only above 20.
    in.setAxisOverride("Brake", speed > want + 8 ? 1.0f : 0.0f);
    frames(5); t += 0.1;
    // Needs 101 checks in a row with almost no movement, about 10 seconds; one larger move resets
    // the count.
    if (glm::length(pos(truck) - lastPos) < 0.05f) { if (++stuck > 100) { std::printf("STUCK at %.1f %.1f heading to %s\n", p.x, p.z, m->name().c_str()); break; } } else stuck = 0;
    lastPos = pos(truck);
  }
  std::printf("mode %d level %d: complete=%d after %.1f s game time\n", mode, level, (int)parts.hud.hud->game_complete_panel->activeInHierarchy(), t);
}
INSTANTIATE_TEST_SUITE_P(L, Drive, ::testing::Values(std::pair{1,0},std::pair{1,1},std::pair{1,2},std::pair{1,3},std::pair{1,4},std::pair{1,5},std::pair{1,6},std::pair{1,7},std::pair{1,8},std::pair{1,9},std::pair{2,0},std::pair{2,1},std::pair{2,2},std::pair{2,3},std::pair{2,4}));
}
