#pragma once
// A scripted component with the lifecycle hooks of a component engine.
//
// Order rules (enforced by GameObject, Scene and Runtime):
// - Awake runs once, when the object is first active in a loaded scene, even if the
//   behaviour is disabled. Objects built by a scene builder wake together when the scene
//   activates; objects made at run time wake at once.
// - OnEnable/OnDisable run on every change of (object active in hierarchy && enabled).
// - Start runs once, before the behaviour's first FixedUpdate or Update.
// - OnDestroy runs for behaviours that woke, when their object is destroyed or its scene
//   unloads; OnDisable comes first if the behaviour was enabled and active.
// - Timed sequences stop when the object is deactivated or destroyed (not when only the
//   behaviour is disabled). Scheduled calls stop only when the behaviour is destroyed.
// - An exception from any hook is caught, logged as an error line naming object,
//   behaviour and hook, and the frame goes on.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace eng {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }

  // Which per-frame hooks a class uses. Data components (renderers, colliders, UI rects)
  // say none, so a scene of thousands of them costs nothing per frame.
  enum FrameHook : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllFrameHooks = 7 };
  virtual unsigned frameHooks() const { return kAllFrameHooks; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isActiveAndEnabled() const { return enabledCalled_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
  virtual void OnCollisionEnter(Collision& collision) { (void)collision; }
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }

  // Timed sequences. The sequence runs synchronously up to its first wait.
  CoroutineHandle StartCoroutine(Co co);
  void StopCoroutine(const CoroutineHandle& h);
  void StopAllCoroutines();

  // Scheduled calls of a reflected operation, in scaled time.
  void Invoke(const std::string& op, double delay);
  void InvokeRepeating(const std::string& op, double delay, double rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& op);
  bool IsInvoking(const std::string& op) const;

  void reflect(Reflector& r) override;

  // Runs one hook with exception containment. Public so engine systems (physics events,
  // UI clicks) deliver through the same guard.
  template <class F>
  void guarded(const char* hook, F&& f) noexcept {
    try {
      f();
    } catch (const std::exception& e) {
      reportException(hook, e.what());
    } catch (...) {
      reportException(hook, "unknown exception");
    }
  }
  void reportException(const char* hook, const char* what) noexcept;

  // Lifecycle state, driven by the runtime.
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend class Runtime;
  void runAwake();
  void runEnable();
  void runDisable();
  void hooksToggled();  // tells the scene its lists of enabled behaviours are out of date
  void runStart();
  void runDestroy();

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyCalled_ = false;
  size_t regIndex_ = static_cast<size_t>(-1);  // position in its scene's registry
};

inline Behaviour* Component::asBehaviour() {
  return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr;
}

}  // namespace eng
