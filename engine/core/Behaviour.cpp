/*
 * Moves a behaviour through its lifecycle and passes its timed work to the runtime's scheduler.
 * Each run method checks and sets a flag before calling its hook through guarded(), so repeated
 * calls do nothing and a hook that throws is not run again by the same step. The scene is told
 * when its lists of enabled behaviours change.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace eng {

void Behaviour::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  // Outside an active object in a loaded scene only the flag is stored; runEnable reads it later.
  if (!owner_ || !owner_->activeInHierarchy() || !owner_->scene() || !owner_->scene()->loaded() ||
      destroyed_)
    return;
  if (e) {
    if (!awoken_) runAwake();
    runEnable();
  } else {
    runDisable();
  }
}

void Behaviour::reportException(const char* hook, const char* what) noexcept {
  // Building the message can itself throw, and an exception leaving a noexcept function would end
  // the program.
  try {
    std::string object = owner_ ? owner_->path() : std::string("<no object>");
    Log::error("Exception in " + typeName() + "." + hook + " on '" + object + "': " + what);
  } catch (...) {
  }
}

void Behaviour::runAwake() {
  if (awoken_) return;
  awoken_ = true;
  guarded("Awake", [this] { Awake(); });
}

void Behaviour::runEnable() {
  if (enabledCalled_ || !enabled_ || destroyed_) return;
  // Set before the hook, so an OnEnable that disables its own behaviour still gets the matching
  // OnDisable.
  enabledCalled_ = true;
  hooksToggled();
  // Needs the behaviour to be owned by a shared_ptr, or shared_from_this() throws.
  if (!started_ && owner_ && owner_->scene())
    owner_->scene()->queueStart(std::static_pointer_cast<Behaviour>(shared_from_this()));
  guarded("OnEnable", [this] { OnEnable(); });
}

void Behaviour::runDisable() {
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  hooksToggled();
  guarded("OnDisable", [this] { OnDisable(); });
}

void Behaviour::hooksToggled() {
  // Behaviours without per-frame hooks are in none of those lists, so toggling them costs no
  // rebuild.
  if (owner_ && owner_->scene() && frameHooks() != 0) owner_->scene()->enabledChanged();
}

void Behaviour::runStart() {
  if (started_) return;
  started_ = true;
  guarded("Start", [this] { Start(); });
}

void Behaviour::runDestroy() {
  if (destroyCalled_) return;
  destroyCalled_ = true;
  // Must come before OnDestroy, and does nothing if OnEnable never ran.
  runDisable();
  if (awoken_) guarded("OnDestroy", [this] { OnDestroy(); });
  // The runtime may already be gone during teardown.
  if (Runtime::exists()) {
    Runtime::current().scheduler().stopFor(this);
    Runtime::current().scheduler().cancel(this, nullptr);
  }
}

CoroutineHandle Behaviour::StartCoroutine(Co co) {
  // The enabled flag is not tested: a disabled behaviour on an active object may start coroutines.
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) {
    Log::error("Coroutine couldn't be started because the game object '" +
               (owner_ ? owner_->name() : std::string("?")) + "' is inactive!");
    return {};
  }
  return Runtime::current().scheduler().start(*this, std::move(co));
}

void Behaviour::StopCoroutine(const CoroutineHandle& h) {
  // An expired handle is ignored.
  if (auto r = h.lock()) Runtime::current().scheduler().stop(r);
}

void Behaviour::StopAllCoroutines() { Runtime::current().scheduler().stopFor(this); }

void Behaviour::Invoke(const std::string& op, double delay) {
  auto& rt = Runtime::current();
  // The scheduler takes an absolute time: a delay of 2 at time 10 gives 12.
  rt.scheduler().invoke(*this, op, rt.time().time + delay, 0.0);
}

void Behaviour::InvokeRepeating(const std::string& op, double delay, double rate) {
  auto& rt = Runtime::current();
  if (rate <= 0) {
    Log::error("InvokeRepeating of " + typeName() + "." + op + ": rate must be above 0");
    // 0 is the rate Invoke passes, so after the error the call is scheduled just as Invoke would.
    rate = 0;
  }
  rt.scheduler().invoke(*this, op, rt.time().time + delay, rate);
}

void Behaviour::CancelInvoke() { Runtime::current().scheduler().cancel(this, nullptr); }

void Behaviour::CancelInvoke(const std::string& op) {
  Runtime::current().scheduler().cancel(this, &op);
}

bool Behaviour::IsInvoking(const std::string& op) const {
  return Runtime::current().scheduler().isInvoking(this, op);
}

void Behaviour::reflect(Reflector& r) {
  r.prop(
      "enabled", [this] { return Value(enabled_); },
      [this](const Value& v) { setEnabled(toBool(v)); });
}

}  // namespace eng
