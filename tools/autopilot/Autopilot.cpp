/*
 * Plays a level frame by frame: each tick refreshes a view of the level, takes its phase and
 * target, and turns them into held walking or driving inputs. Brain keeps the state of one run,
 * while Autopilot fills in the goal, hooks the tick into the runtime and takes it out again. A
 * change of phase or target starts a new leg, which drops the paths, the truck's map and the
 * progress measured so far. Within a leg, paths are planned on a grid made from the active
 * colliders, then followed and renewed when the mover strays or time passes. A run ends through
 * finish, after which ticks do nothing.
 */
#include "tools/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"
#include "tools/autopilot/Controls.h"
#include "tools/autopilot/SceneMap.h"
#include "tools/autopilot/TruckPilot.h"
#include "tools/autopilot/WalkPilot.h"

namespace autopilot {

namespace {

glm::vec2 flat(glm::vec3 p) { return {p.x, p.z}; }

// Drops the height and scales the rest to length 1. A vector pointing almost straight up or down
// has no heading, so it gives (0, 1) instead of dividing by nearly zero.
glm::vec2 flatUnit(glm::vec3 v) {
  glm::vec2 f(v.x, v.z);
  const float len = glm::length(f);
  return len > 1e-5f ? f / len : glm::vec2(0.0f, 1.0f);
}

// The component of type T an object has, found again only when the object, or the number
// of its components, is not the one last asked about, or the one found has gone.
template <class T>
class ComponentOf {
 public:
  std::shared_ptr<T> of(const eng::GameObject& obj) {
    std::shared_ptr<T> found = found_.lock();
    // The object is held weakly, so a new object at a freed address is not taken for the old one.
    // had_ remembers how the last search ended: no component with had_ false is a valid cached
    // answer, while with had_ true it means the component has gone and must be looked for again.
    if (obj_.lock().get() != &obj || obj.components().size() != count_ ||
        (found ? found->destroyed() : had_)) {
      obj_ = obj.weak_from_this();
      count_ = obj.components().size();
      found = obj.GetComponent<T>();
      found_ = found;
      had_ = found != nullptr;
    }
    return found;
  }

 private:
  std::weak_ptr<const eng::GameObject> obj_;
  size_t count_ = 0;
  std::weak_ptr<T> found_;
  bool had_ = false;
};

// Where a marker's volume lies: its collider's centre, else the object's own place.
glm::vec2 markerPoint(const eng::GameObject& obj, ComponentOf<eng::Collider>& colliders) {
  if (auto c = colliders.of(obj)) return flat(obj.transform().transformPoint(c->center()));
  return flat(obj.transform().position());
}

std::string fixed1(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

// How wide and tall a truck is, from its box colliders.
void truckSize(const eng::GameObject& truck, float& halfWidth, float& height) {
  // These sizes stand when the truck has no solid box.
  halfWidth = 1.2f;
  height = 3.2f;
  bool any = false;
  float w = 0.0f, top = 0.0f;
  for (auto& box : truck.GetComponentsInChildren<eng::BoxCollider>()) {
    if (box->isTrigger()) continue;
    const eng::Transform& t = box->gameObject().transform();
    const glm::vec3 s = glm::abs(box->size() * t.lossyScale());
    const glm::vec3 local =
        truck.transform().inverseTransformPoint(t.transformPoint(box->center()));
    // How far the box reaches from the truck's middle line: centred 0.9 to the left and 0.6 wide,
    // it reaches 0.9 + 0.3 = 1.2. The widest reach is taken for both sides.
    w = std::max(w, std::abs(local.x) + 0.5f * s.x);
    top = std::max(top, local.y + 0.5f * s.y);
    any = true;
  }
  if (any) {
    halfWidth = std::clamp(w, 0.5f, 2.5f);
    height = std::clamp(top, 1.0f, 5.0f);
  }
}

}  // namespace

// One run, from attach to its outcome. It keeps a reference to the runtime, which must therefore
// outlive every tick.
struct Autopilot::Brain {
  Brain(eng::Runtime& rt, const Goal& g, const Settings& s)
      : rt(rt), settings(s), view(rt, g.mode), controls(rt.input()) {}

  eng::Runtime& rt;
  Settings settings;
  LevelView view;
  Controls controls;
  TruckPilot truck;
  WalkPilot walk;
  Outcome outcome;

  // Game time of the first tick; negative until that tick has come.
  double start = -1.0;
  Phase lastPhase = Phase::Loading;
  // Only compared by address and never read through, since the object may be gone by the next
  // frame.
  const eng::GameObject* lastTarget = nullptr;
  // So far back that a new leg is due for a plan at once.
  double lastPlan = -1e9;
  double bestDistance = 1e30;
  double lastHeadway = 0.0;
  double nextTrace = 0.0;
  ShapeCache shapes;  // what the maps read of the level, kept while it stands still
  // The components looked at every frame, not searched for every frame.
  mutable ComponentOf<eng::Collider> markerCollider;
  ComponentOf<eng::Rigidbody> truckBody;
  std::unique_ptr<NavGrid> truckMap;
  const eng::GameObject* truckMapFor = nullptr;

  void say(const std::string& line) const {
    if (settings.narrate) eng::Log::info("autopilot: " + line);
  }

  // Ends the run. Any state but Playing makes tick return at once, so what is filled in here stays
  // as it is, and the inputs must be let go now because no later tick would do it.
  void finish(Outcome::State state, std::string reason, double now) {
    controls.releaseAll();
    outcome.state = state;
    outcome.reason = std::move(reason);
    outcome.gameTime = now - start;
    outcome.coins = view.storedCoins();
  }

  void tick() {
    if (outcome.state != Outcome::State::Playing) return;
    view.refresh();
    const double now = rt.time().time;
    if (start < 0.0) {
      start = now;
      lastHeadway = now;
    }
    outcome.gameTime = now - start;
    const Phase phase = view.phase();
    auto target = view.target();
    // Also true when a target appears, changes or vanishes within one phase. Resetting the best
    // distance and the headway time together gives each leg the full stuckAfter.
    if (phase != lastPhase || target.get() != lastTarget) {
      say(std::string(phaseName(phase)) +
          (target ? " towards '" + target->path() + "'" : std::string()) + " at " +
          fixed1(now - start) + " s");
      lastPhase = phase;
      lastTarget = target.get();
      bestDistance = 1e30;
      lastHeadway = now;
      lastPlan = -1e9;
      truck.clear();
      walk.clear();
      truckMap.reset();
    }

    switch (phase) {
      case Phase::Complete:
        finish(Outcome::State::Complete, "", now);
        return;
      case Phase::Failed:
        finish(Outcome::State::Failed, view.failure(), now);
        return;
      case Phase::Loading:
        controls.releaseAll();
        // Counted from the first tick. The return below skips the stuck and give-up checks, so
        // this is the one time limit that applies while loading.
        if (now - start > settings.loadingFor) {
          outcome.detail = "no level HUD after " + fixed1(now - start) + " s";
          finish(Outcome::State::Failed, "no_level", now);
        }
        return;
      case Phase::Watching:
        // This case breaks instead of returning, so a cut scene stays under the stuck limit,
        // counted from the moment Watching began.
        controls.releaseAll();
        break;
      case Phase::Walking:
        walkTo(target, now);
        break;
      case Phase::Driving:
        driveTo(target, now);
        break;
    }

    if (settings.traceEvery > 0.0 && now >= nextTrace) {
      nextTrace = now + settings.traceEvery;
      trace(phase, target, now);
    }
    // With the default of 60 s, a last gain at 100 s ends the run on the first tick past 160 s.
    if (now - lastHeadway > settings.stuckAfter) {
      outcome.detail =
          std::string(phaseName(phase)) +
          (target ? " towards '" + target->path() + "', " + fixed1(bestDistance) + " m away at best"
                  : std::string(", nothing shown to head for"));
      finish(Outcome::State::Failed, "stuck", now);
    } else if (now - start > settings.giveUpAfter) {
      outcome.detail = "no result panel after " + fixed1(now - start) + " s";
      finish(Outcome::State::Failed, "timeout", now);
    }
  }

  void trace(Phase phase, const std::shared_ptr<eng::GameObject>& target, double now) const {
    char b[200];
    glm::vec3 p(0.0f);
    float kmh = 0.0f;
    if (auto t = view.truck(); t && phase == Phase::Driving) {
      p = t->transform().position();
      kmh = t->speed();
    } else if (auto w = view.walker(); w && phase == Phase::Walking) {
      p = w->transform().position();
    }
    // A distance of -1 in the line stands for no target.
    const float d = target ? glm::distance(flat(p), markerPoint(*target, markerCollider)) : -1.0f;
    std::snprintf(b, sizeof b,
                  "%.1f s %s at (%.1f, %.1f, %.1f) %.1f km/h pedal %.2f steer %.2f stick (%.2f, "
                  "%.2f), %.1f m to go",
                  now - start, phaseName(phase), p.x, p.y, p.z, kmh, controls.pedal(),
                  controls.steer(), controls.stick().x, controls.stick().y, d);
    eng::Log::info(std::string("autopilot: ") + b);
  }

  // Counts progress only when it beats the leg's best by more than 1 m, so rocking back and forth
  // does not restart the stuck clock: after a best of 40 m, 39.5 m changes nothing and 38.9 m
  // does. The distance is a straight line, so a detour that leads away has to come nearer than
  // before within stuckAfter.
  void headway(double distance, double now) {
    if (distance < bestDistance - 1.0) {
      bestDistance = distance;
      lastHeadway = now;
    }
  }

  void walkTo(const std::shared_ptr<eng::GameObject>& target, double now) {
    auto walker = view.walker();
    if (!walker || !target) {
      controls.walk({0.0f, 0.0f});
      return;
    }
    const eng::Transform& t = walker->transform();
    WalkerState s;
    s.position = flat(t.position());
    s.forward = flatUnit(t.forward());
    s.right = flatUnit(t.right());
    const glm::vec2 goalPoint = markerPoint(*target, markerCollider);
    headway(glm::distance(s.position, goalPoint), now);
    // Plans when there is no path, when more than 2.5 m off it (at most once a second), and in any
    // case after 15 s.
    const bool due =
        !walk.hasPath() || (walk.offPath() > 2.5f && now - lastPlan > 1.0) || now - lastPlan > 15.0;
    if (due) {
      MapRequest q;
      // The 30 m border leaves room for ways round obstacles: from (0, 0) to (40, 10) the box runs
      // from (-30, -30) to (70, 40).
      q.min = glm::min(s.position, goalPoint) - glm::vec2(30.0f);
      q.max = glm::max(s.position, goalPoint) + glm::vec2(30.0f);
      q.cell = 0.5f;
      q.agent = &walker->gameObject();
      q.maxStep = 0.35f;
      q.headroom = 2.2f;
      q.avoidTags = {game::tags::menstop, game::tags::park2, game::tags::water};
      q.goal = target.get();
      const NavGrid grid = buildNavGrid(view.activeColliders(), q, shapes);
      NavGrid::PathOptions o;
      o.radius = 0.45f;
      o.comfort = 1.0f;
      o.snapDistance = 6.0f;
      auto path = grid.findPath(s.position, goalPoint, o);
      // Without a way on the grid the walker gets a two-point path and heads straight for the spot
      // until the next plan.
      if (path.empty()) path = {s.position, goalPoint};
      walk.follow(std::move(path));
      lastPlan = now;
    }
    controls.walk(walk.update(s));
  }

  void driveTo(const std::shared_ptr<eng::GameObject>& target, double now) {
    auto controller = view.truck();
    if (!controller) return;
    const eng::GameObject& body = controller->gameObject();
    const eng::Transform& t = body.transform();
    TruckState s;
    s.position = flat(t.position());
    s.forward = flatUnit(t.forward());
    s.right = flatUnit(t.right());
    s.speedKmh = controller->speed();
    s.wheelbase = controller->tuning.wheelbase;
    s.steerLockDeg = controller->tuning.steerAngleDeg;
    s.highSpeedSteerFactor = controller->tuning.highSpeedSteerFactor;
    s.topSpeedKmh = controller->tuning.topSpeedKmh;
    // Held still for a moment after a cut scene: pushing now would only count as stuck.
    if (auto rb = truckBody.of(body); rb && rb->isKinematic()) {
      controls.drive(0.0f, 0.0f);
      // Leaves before headway is measured, so the time spent here still counts towards the stuck
      // limit.
      return;
    }
    if (!target) {
      // Nothing shown (yet): stand still and look again next frame.
      const PedalCommand c = truck.update(s, rt.time().deltaTime);
      // Only the pedal of the command is used; the steering is held at zero.
      controls.drive(c.pedal, 0.0f);
      return;
    }
    const glm::vec2 goalPoint = markerPoint(*target, markerCollider);
    headway(glm::distance(s.position, goalPoint), now);
    // The terms are tried in order, so a replan request is taken only while there is a path. Being
    // over 6 m off is ignored while backing and within 2 s of the last plan.
    const bool due = !truck.hasPath() || truck.takeReplanRequest() ||
                     (truck.offPath() > 6.0f && !truck.backing() && now - lastPlan > 2.0) ||
                     now - lastPlan > 20.0;
    if (due) plan(body, s.position, goalPoint, *target, now);
    const PedalCommand c = truck.update(s, rt.time().deltaTime);
    controls.drive(c.pedal, c.steer);
  }

  // Gets a map, searches it with a wide berth, then with a narrow one, and falls back to a
  // straight line, so the truck pilot is never handed an empty path.
  void plan(const eng::GameObject& body, glm::vec2 from, glm::vec2 to,
            const eng::GameObject& target, double now) {
    float halfWidth = 1.2f, height = 3.2f;
    truckSize(body, halfWidth, height);
    // The map of this leg serves its replans too, while the truck stays well inside it:
    // the ground only changes when a cut scene or a marker changes, which starts a new leg.
    const glm::vec2 margin(20.0f);
    // The truck must be at least 20 m inside the edge. For a leg from (0, 0) to (100, 0) the map
    // is asked for with 50 m around both, so a grid spanning that box serves while x lies between
    // -30 and 130 and z between -30 and 30.
    const bool reuse = truckMap && truckMapFor == &target &&
                       glm::all(glm::greaterThanEqual(from - margin, truckMap->origin())) &&
                       glm::all(glm::lessThanEqual(
                           from + margin, truckMap->origin() + truckMap->cellSize() *
                                                                   glm::vec2(truckMap->width(),
                                                                             truckMap->height())));
    if (!reuse) {
      MapRequest q;
      q.min = glm::min(from, to) - glm::vec2(50.0f);
      q.max = glm::max(from, to) + glm::vec2(50.0f);
      q.cell = 1.0f;
      q.agent = &body;
      q.maxStep = 0.45f;
      q.headroom = height + 0.4f;
      q.avoidTags = {game::tags::park2, game::tags::water};
      q.goal = &target;
      truckMap = std::make_unique<NavGrid>(buildNavGrid(view.activeColliders(), q, shapes));
      truckMapFor = &target;
    }
    const NavGrid& grid = *truckMap;
    NavGrid::PathOptions o;
    // Half the width plus clearance: a truck 2.4 m wide asks for 1.7 m here and for 1.3 m in the
    // second search, which admits narrower gaps.
    o.radius = halfWidth + 0.5f;
    o.comfort = 3.0f;
    auto path = grid.findPath(from, to, o);
    if (path.empty()) {
      o.radius = halfWidth + 0.1f;
      path = grid.findPath(from, to, o);
    }
    if (path.empty()) {
      say("no way found to '" + target.path() + "': heading straight for it");
      path = {from, to};
    }
    truck.follow(std::move(path), view.targetIsBay());
    lastPlan = now;
  }
};

Autopilot::Autopilot() = default;
Autopilot::Autopilot(const Settings& settings) : settings_(settings) {}
Autopilot::~Autopilot() { detach(); }

// Detaching comes first because it needs the old runtime pointer and hook number, which are
// overwritten below. Without a preferences service, negative goal fields stay negative.
void Autopilot::attach(eng::Runtime& rt, const Goal& goal) {
  detach();
  goal_ = goal;
  if (auto* prefs = rt.findService<eng::Prefs>()) {
    if (goal_.mode < 0) goal_.mode = prefs->getInt(game::keys::Mode);
    if (goal_.level < 0) goal_.level = prefs->getInt(game::keys::levelno);
    if (goal_.truck < 0) goal_.truck = prefs->getInt(game::keys::vehicle);
  }
  rt_ = &rt;
  brain_ = std::make_shared<Brain>(rt, goal_, settings_);
  // The hook holds the brain weakly, so it does not keep a replaced one alive; the lock keeps it
  // alive for the length of a tick.
  std::weak_ptr<Brain> weak = brain_;
  hook_ = rt.addFrameHook(eng::Runtime::Phase::Early, [weak] {
    if (auto b = weak.lock()) b->tick();
  });
}

void Autopilot::detach() {
  // The pointer may outlast its runtime, so it is first compared with the current one and only
  // followed when they match.
  const bool alive = rt_ && eng::Runtime::exists() && &eng::Runtime::current() == rt_;
  if (alive) {
    if (hook_) rt_->removeFrameHook(hook_);
    if (brain_) brain_->controls.releaseAll();
  }
  // brain_ is kept, so the outcome can still be read after detaching.
  hook_ = 0;
  rt_ = nullptr;
}

const Outcome& Autopilot::outcome() const {
  // Serves as the answer before the first attach. Its state is Playing, so finished() is false
  // then.
  static const Outcome none;
  return brain_ ? brain_->outcome : none;
}

Phase Autopilot::phase() const { return brain_ ? brain_->view.phase() : Phase::Loading; }

void Autopilot::tick() {
  if (brain_) brain_->tick();
}

}  // namespace autopilot
