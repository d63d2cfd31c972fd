#pragma once
// The process-wide runtime: time, scenes, input, device, sequences and scheduled calls,
// and a small registry of process-wide services (preferences, audio, ads).
//
// One frame, in order:
//   1. early hooks (devices, ad SDK pump), input edges
//   2. pending Starts
//   3. fixed steps of fixedDeltaTime from accumulated scaled time (at most
//      maximumDeltaTime per frame): FixedUpdate of every behaviour, then each scene
//      system's fixedStep (physics, which delivers trigger and collision events)
//   4. pending Starts, then Update
//   5. resumed timed sequences, then due scheduled calls
//   6. LateUpdate
//   7. deferred destroys, then a pending scene change
//   8. late hooks (rendering)
// A time scale of 0 runs no fixed step and gives Update a zero delta.

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace eng {

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static bool exists();

  TimeState& time() { return time_; }
  SceneManager& scenes() { return scenes_; }
  Input& input() { return input_; }
  Device& device() { return device_; }
  Scheduler& scheduler() { return scheduler_; }

  template <class T>
  void setService(std::shared_ptr<T> s) {
    services_[std::type_index(typeid(T))] = std::move(s);
  }
  template <class T>
  T* findService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  T& service() const {
    if (auto* s = findService<T>()) return *s;
    throw MissingReferenceError("no service " + demangle(typeid(T).name()));
  }

  void frame(double realDt);
  void runFrames(int n, double dt = 1.0 / 60.0);
  // Runs frames until the scaled clock has advanced by `seconds` (or maxFrames pass).
  void runFor(double seconds, double dt = 1.0 / 60.0);

  void applicationPause(bool paused);
  void applicationFocus(bool focused);
  bool paused() const { return paused_; }
  // Process-wide listeners (the preferences checkpoint), called before the behaviours.
  void addPauseListener(std::function<void(bool)> f) { pauseListeners_.push_back(std::move(f)); }

  enum class Phase { Early, Late };
  int addFrameHook(Phase phase, std::function<void()> f);
  void removeFrameHook(int id);

 private:
  void runHooks(Phase phase);

  TimeState time_;
  SceneManager scenes_;
  Input input_;
  Device device_;
  Scheduler scheduler_;
  double accumulator_ = 0.0;
  bool paused_ = false;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> f;
  };
  std::vector<std::shared_ptr<const Hook>> hooks_;
  // The hooks of the phase being run, taken before running them (a hook may add or remove
  // hooks); kept to reuse its storage, so a frame allocates nothing for it.
  std::vector<std::shared_ptr<const Hook>> running_;
  bool runningHooks_ = false;
  std::vector<std::function<void(bool)>> pauseListeners_;
  int nextHook_ = 1;
  Runtime* previous_ = nullptr;
};

}  // namespace eng
