/*
 * Drives the engine frame by frame and tracks which runtime is current. frame() turns a real time
 * step into the clocks in time_, then hands control to the scenes, the scheduler and the frame
 * hooks; runFrames() and runFor() repeat it until their limit or a quit request. Runtimes nest:
 * each restores its predecessor when destroyed, so they must go in reverse order of construction.
 */
#include "engine/core/Runtime.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() : previous_(g_current) { g_current = this; }

Runtime::~Runtime() {
  // Scenes first, while the runtime is still current: OnDestroy hooks may reach it.
  scheduler_.clear();
  scenes_.unloadAll();
  // Drops whatever the OnDestroy hooks scheduled during the unload.
  scheduler_.clear();
  services_.clear();
  g_current = previous_;
}

Runtime& Runtime::current() {
  if (!g_current) throw MissingReferenceError("no engine runtime");
  return *g_current;
}

bool Runtime::exists() { return g_current != nullptr; }

void Runtime::frame(double realDt) {
  auto& t = time_;
  if (!std::isfinite(realDt) || realDt < 0) realDt = 0;
  t.unscaledDeltaTime = std::min(realDt, t.maximumDeltaTime);
  // Takes the whole step, while the deltas are capped at maximumDeltaTime.
  t.unscaledTime += realDt;
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;

  runHooks(Phase::Early);
  input_.beginFrame();
  scenes_.advanceAsync();
  scenes_.forEachLoaded([](Scene& s) { s.runPendingStarts(); });

  accumulator_ += t.deltaTime;
  const double step = t.fixedDeltaTime;
  // With a step of 0.02, an accumulated 0.05 runs two steps and carries 0.01 over. The 1e-9 lets a
  // sum that rounding left just short still count, which can leave a tiny negative remainder.
  while (step > 0 && accumulator_ + 1e-9 >= step) {
    accumulator_ -= step;
    t.inFixedStep = true;
    scenes_.forEachLoaded([&](Scene& s) { s.fixedUpdate(step); });
    t.fixedTime += step;
    t.inFixedStep = false;
  }
  if (accumulator_ < 0) accumulator_ = 0;

  t.time += t.deltaTime;
  scenes_.forEachLoaded([](Scene& s) {
    s.runPendingStarts();
    s.update();
  });
  scheduler_.resumeDue(t);
  scheduler_.runDueInvokes(t);
  scenes_.forEachLoaded([](Scene& s) { s.lateUpdate(); });
  scenes_.forEachLoaded([](Scene& s) { s.flushDestroys(); });
  scenes_.endOfFrame();
  runHooks(Phase::Late);
  input_.endFrame();
  ++t.frameCount;
}

void Runtime::runFrames(int n, double dt) {
  for (int i = 0; i < n && !scenes_.quitRequested(); ++i) frame(dt);
}

void Runtime::runFor(double seconds, double dt) {
  double end = time_.time + seconds;
  // Ends the loop when the scaled clock stands still, as with a time scale of 0.
  long long guard = 0;
  while (time_.time + 1e-9 < end && !scenes_.quitRequested() && guard++ < 10'000'000) frame(dt);
}

void Runtime::applicationPause(bool paused) {
  paused_ = paused;
  for (auto& l : pauseListeners_) l(paused);
  scenes_.forEachLoaded([&](Scene& s) { s.broadcastPause(paused); });
}

void Runtime::applicationFocus(bool focused) {
  scenes_.forEachLoaded([&](Scene& s) { s.broadcastFocus(focused); });
}

int Runtime::addFrameHook(Phase phase, std::function<void()> f) {
  int id = nextHook_++;
  hooks_.push_back(std::make_shared<const Hook>(Hook{id, phase, std::move(f)}));
  return id;
}

void Runtime::removeFrameHook(int id) {
  std::erase_if(hooks_, [&](const std::shared_ptr<const Hook>& h) { return h->id == id; });
}

void Runtime::runHooks(Phase phase) {
  // A frame run from inside a hook takes a list of its own.
  std::vector<std::shared_ptr<const Hook>> nested;
  // Clearing running_ in a nested frame would break the outer loop still walking it.
  auto& list = runningHooks_ ? nested : running_;
  const bool outer = !runningHooks_;
  runningHooks_ = true;
  list.clear();
  // The copied pointers keep a hook alive if it removes itself; a hook removed mid-phase still
  // runs this once.
  for (const auto& h : hooks_)
    if (h->phase == phase) list.push_back(h);
  for (const auto& h : list) {
    try {
      h->f();
    } catch (const std::exception& e) {
      Log::error(std::string("Exception in a frame hook: ") + e.what());
    }
  }
  list.clear();
  if (outer) runningHooks_ = false;
}

}  // namespace eng
