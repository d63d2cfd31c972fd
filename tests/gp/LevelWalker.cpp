#include "LevelWalker.h"

#include "engine/physics/Rigidbody.h"

namespace gptest {

namespace {
constexpr double kFrame = 0.02;
}  // namespace

// Frames rather than game time, so a level whose world has stopped (a failure) still ends.
void LevelWalker::step(double seconds) {
  rt_.runFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame);
  t_ += seconds;
}

void LevelWalker::put(const GO& carrier, const GO& onto) {
  const glm::vec3 at = onto->transform().position();
  carrier->transform().setPosition({at.x, std::max(carrier->transform().position().y, 0.8f), at.z});
  carrier->transform().setRotation(onto->transform().rotation());
  if (auto body = carrier->GetComponent<eng::Rigidbody>()) {
    body->setVelocity({0, 0, 0});
    body->setAngularVelocity({0, 0, 0});
  }
}

// The route marker the level shows now: the active entry of the chosen root's lists.
GO LevelWalker::shownMarker() const {
  const auto& lists = mode_ == 1
                          ? std::vector<std::vector<GO>>{p_.milk[level_].fp1, p_.milk[level_].fp2}
                          : std::vector<std::vector<GO>>{p_.animal[level_].fp1};
  for (const auto& l : lists)
    for (const auto& m : l)
      if (m->activeSelf()) return m;
  return nullptr;
}

bool LevelWalker::completePanelUp() const {
  return p_.hud.hud->game_complete_panel.get() &&
         p_.hud.hud->game_complete_panel->activeInHierarchy();
}

WalkResult LevelWalker::play(double timeoutSeconds) {
  WalkResult r;
  const GO truck = p_.trucks[truck_].root;
  // On foot first.
  if (mode_ == 1 && level_ != 1) {
    put(p_.driver.root, p_.trucks[truck_].door);
    step(0.1);
  } else if (mode_ == 2) {
    put(p_.farmer.root, p_.animal[level_].first);
    step(0.1);
  }
  GO last;
  while (t_ < timeoutSeconds) {
    if (completePanelUp()) {
      r.completed = true;
      break;
    }
    GO marker = truck->activeInHierarchy() ? shownMarker() : nullptr;
    if (marker && marker != last) {
      put(truck, marker);
      last = marker;
      ++r.markersVisited;
      // Long enough for the checkpoint to be released and, for an Animal bay, to be held.
      step(0.6);
      continue;
    }
    step(0.5);  // cut scenes, the finish
  }
  r.gameSeconds = t_;
  if (!r.completed) {
    GO marker = shownMarker();
    r.stuck = "no completion after " + std::to_string(t_) +
              " s; shown marker: " + (marker ? marker->path() : std::string("none")) +
              "; truck active: " + (truck->activeInHierarchy() ? "yes" : "no");
  }
  return r;
}

}  // namespace gptest
