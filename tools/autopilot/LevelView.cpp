/*
 * Reads the loaded level into one phase and, while walking or driving, a mover and a target. Each
 * refresh starts from nothing and tests the HUD in a fixed order: result panels first, then the
 * driving controls, then the stick, with Watching as what remains. Walkers, colliders and boarding
 * spots come from a scan made once per active scene, and their activity is checked again at each
 * use. Route markers are chosen by how recently they were shown, boarding spots by distance.
 */
#include "tools/autopilot/LevelView.h"

#include <algorithm>
#include <iterator>

#include <glm/geometric.hpp>

#include "engine/core/CastMemo.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "game/hud/UIControler.h"
#include "game/level/CheckPointAndArrowsControl.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"
#include "vehicle/VehicleInput.h"

namespace autopilot {

namespace {
constexpr double kSpotSearchEvery = 0.5;  // s of game time
const char* const kSpotTags[] = {game::tags::park1, game::tags::ani1park, game::tags::Ani3park};

// An empty or expired reference counts as not shown.
bool shown(const eng::Ref<eng::GameObject>& obj) {
  const eng::GameObject* o = obj.get();
  return o && o->activeInHierarchy();
}

glm::vec2 flat(glm::vec3 p) { return {p.x, p.z}; }
}  // namespace

const char* phaseName(Phase p) {
  switch (p) {
    case Phase::Loading:
      return "loading";
    case Phase::Walking:
      return "walking";
    case Phase::Driving:
      return "driving";
    case Phase::Watching:
      return "watching";
    case Phase::Complete:
      return "complete";
    case Phase::Failed:
      return "failed";
  }
  return "?";
}

std::vector<eng::Scene*> LevelView::scenes() const {
  std::vector<eng::Scene*> out;
  rt_.scenes().forEachLoaded([&](eng::Scene& s) { out.push_back(&s); });
  return out;
}

// Gives 0 when the runtime has no preferences service.
int LevelView::storedCoins() const {
  auto* prefs = rt_.findService<eng::Prefs>();
  return prefs ? prefs->getInt(game::keys::score) : 0;
}

bool LevelView::targetIsHoldBay() const {
  auto t = target_.lock();
  return t && t->CompareTag(game::tags::ani2park);
}

bool LevelView::targetIsBay() const {
  auto t = target_.lock();
  return t && (t->CompareTag(game::tags::ani2park) || t->CompareTag(game::tags::NewParking));
}

// Rebuilds the lists for a new scene and drops what was remembered of the old one. shownSince_ has
// to be emptied because it holds plain addresses of the old scene's objects.
void LevelView::scanScene() {
  walkers_.clear();
  colliders_.clear();
  shownSince_.clear();
  spot_.reset();
  nextSpotSearch_ = -1.0;
  spots_.clear();
  // One walk over every object, in scene, root and tree order; the spots go by the order
  // of the tags looked for.
  std::vector<eng::Ref<eng::GameObject>> spotsByTag[std::size(kSpotTags)];
  auto visit = [&](auto& self, eng::GameObject& g) -> void {
    for (const auto& comp : g.components()) {
      if (comp->destroyed()) continue;
      if (eng::convertsTo<game::LeftJoystickPlayerController>(*comp))
        walkers_.push_back(std::dynamic_pointer_cast<game::LeftJoystickPlayerController>(comp));
      if (eng::convertsTo<eng::Collider>(*comp))
        colliders_.push_back(std::dynamic_pointer_cast<eng::Collider>(comp));
    }
    for (size_t t = 0; t < std::size(kSpotTags); ++t)
      if (g.CompareTag(kSpotTags[t])) spotsByTag[t].push_back(g.shared_from_this());
    for (const auto& child : g.children()) self(self, *child);
  };
  for (eng::Scene* s : scenes())
    for (const auto& root : s->roots()) visit(visit, *root);
  // Joins the buckets in the order of kSpotTags, which decides between spots at equal distance in
  // pickWalkTarget.
  for (auto& bucket : spotsByTag) spots_.insert(spots_.end(), bucket.begin(), bucket.end());
  inputOf_ = nullptr;
  input_.reset();
  scanned_ = &rt_.scenes().activeScene();
}

// Filters the scanned list at each call, so colliders switched on or off since the scan are
// handled, while ones added later are not in it.
std::vector<eng::Collider*> LevelView::activeColliders() const {
  std::vector<eng::Collider*> out;
  out.reserve(colliders_.size());
  for (const auto& ref : colliders_)
    if (eng::Collider* c = ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

// Picks the first phase that fits, so the order of the tests matters: a result panel wins over
// controls that are still up. The old target and mover are dropped first, so an early return
// leaves none behind.
void LevelView::refresh() {
  failure_.clear();
  target_.reset();
  walker_.reset();
  truck_.reset();
  auto hud = game::UIControler::instance.lock();
  if (!hud || !hud->hasGameObject() || !hud->gameObject().activeInHierarchy()) {
    phase_ = Phase::Loading;
    return;
  }
  // Comes after the HUD test, so the scan waits until the level shows its HUD.
  if (scanned_ != &rt_.scenes().activeScene()) scanScene();

  if (shown(hud->game_complete_panel)) {
    phase_ = Phase::Complete;
    return;
  }
  if (shown(hud->game_over_panel) || shown(hud->time_over_Panel)) {
    phase_ = Phase::Failed;
    // With both panels up, the reason is the time.
    failure_ = shown(hud->time_over_Panel) ? "time_over" : "water";
    return;
  }

  // At the wheel: the driving controls are up and hold a truck.
  if (auto controls = hud->vehicleControls.lock(); controls && controls->activeInHierarchy()) {
    std::shared_ptr<veh::VehicleController> t;
    auto input = input_.lock();
    // Searches the controls' children again only when the controls are another object or the input
    // found before has gone or is inactive.
    if (inputOf_ != controls.get() || !input || !input->gameObject().activeInHierarchy()) {
      input = controls->GetComponentInChildren<veh::VehicleInput>();
      input_ = input;
      inputOf_ = controls.get();
    }
    if (input) {
      if (veh::VehicleController* held = input->target())
        t = std::static_pointer_cast<veh::VehicleController>(held->shared_from_this());
    }
    // Used when no input is found or the one found holds no truck. If this one is missing or
    // inactive too, the tests go on to walking.
    if (!t) t = veh::VehicleController::current();
    if (t && t->isActiveAndEnabled()) {
      truck_ = t;
      phase_ = Phase::Driving;
      pickRouteMarker();
      return;
    }
  }

  // On foot: the stick is up and a walker listens to it. Both walkers may stand in the
  // scene; the mode's own one is the player.
  if (shown(hud->joystic)) {
    std::shared_ptr<game::LeftJoystickPlayerController> best;
    for (auto& ref : walkers_) {
      auto w = ref.lock();
      if (!w || !w->isActiveAndEnabled()) continue;
      const bool mine = mode_ == game::kAnimalMode
                            ? w->gameObject().name() == game::names::animalmanager
                            : w->gameObject().CompareTag(game::tags::Players);
      // The first active walker is kept as a fallback, and the mode's own one replaces it and ends
      // the search.
      if (!best || mine) best = w;
      if (mine) break;
    }
    if (best) {
      walker_ = best;
      phase_ = Phase::Walking;
      pickWalkTarget();
      return;
    }
  }
  phase_ = Phase::Watching;
}

// The newest shown marker of the chosen level's two route lists.
void LevelView::pickRouteMarker() {
  auto route = game::CheckPointAndArrowsControl::instance.lock();
  if (!route) return;
  // Markers are dated by the frame in which they were first seen shown here, which happens only
  // while driving.
  const long long frame = rt_.time().frameCount;
  std::shared_ptr<eng::GameObject> best;
  long long bestSince = -1;
  auto find = [this](const eng::GameObject* obj) {
    return std::find_if(shownSince_.begin(), shownSince_.end(),
                        [obj](const auto& entry) { return entry.first == obj; });
  };
  auto consider = [&](const std::vector<eng::Ref<eng::GameObject>>& list) {
    for (const auto& ref : list) {
      const eng::GameObject* obj = ref.get();
      if (!obj) continue;
      auto it = find(obj);
      if (!obj->activeInHierarchy()) {
        // Forgets a hidden marker, so showing it again counts as new. The last entry takes its
        // place, as the order of the list does not matter.
        if (it != shownSince_.end()) {
          *it = shownSince_.back();
          shownSince_.pop_back();
        }
        continue;
      }
      if (it == shownSince_.end()) it = shownSince_.insert(shownSince_.end(), {obj, frame});
      // Ties go to the later entry, with the second list after the first. If two markers are first
      // seen at frame 10 the later listed one is chosen, until a third appears at frame 50 and
      // wins.
      if (it->second >= bestSince) {
        bestSince = it->second;
        best = ref.lock();
      }
    }
  };
  consider(route->chkPointsAndFP1);
  consider(route->chkPointsAndFP2);
  target_ = best;
}

// The shown boarding spot nearest the walker: a truck's door, the farmer's spot.
void LevelView::pickWalkTarget() {
  auto w = walker_.lock();
  if (!w) return;
  auto current = spot_.lock();
  const double now = rt_.time().time;
  // Keeps the chosen spot for up to half a second while it stays active. Without one the search
  // runs at every refresh, so a newly shown spot is found at once.
  if (current && current->activeInHierarchy() && now < nextSpotSearch_) {
    target_ = current;
    return;
  }
  nextSpotSearch_ = now + kSpotSearchEvery;
  const glm::vec2 at = flat(w->transform().position());
  std::shared_ptr<eng::GameObject> best;
  float bestDistance = 1e30f;
  for (const auto& ref : spots_) {
    auto obj = ref.lock();
    if (!obj || !obj->activeInHierarchy()) continue;
    const float d = glm::distance(at, flat(obj->transform().position()));
    // Strictly nearer, so of two spots equally far away the earlier in spots_ stays chosen.
    if (d < bestDistance) {
      bestDistance = d;
      best = obj;
    }
  }
  spot_ = best;
  target_ = best;
}

}  // namespace autopilot
