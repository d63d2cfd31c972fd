/*
 * Keeps two lists, coroutine routines and named delayed calls, and runs whatever is due against
 * the TimeState it is given. Both lists are walked by index up to their starting size, since the
 * code being run may add entries. Stopping or cancelling only marks an entry; the run functions
 * erase marked entries after their loops, so indices stay valid meanwhile. Owners are held weakly,
 * and work whose owner is gone or destroyed is dropped.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
  // Frames may hold Refs and captured state; free them before the rest of the runtime.
  auto routines = std::move(routines_);
  // The list was moved out first, so a frame's destructor that calls back into the scheduler finds
  // routines_ empty instead of half cleared.
  routines.clear();
  invokes_.clear();
}

CoroutineHandle Scheduler::start(Behaviour& owner, Co co) {
  auto r = std::make_shared<Routine>();
  r->owner = std::static_pointer_cast<Behaviour>(owner.shared_from_this());
  r->root = co.release();
  if (!r->root) return {};
  r->leaf = r->root;
  r->root.promise().routine = r.get();
  // Listed before its first resume, so a stopFor call made by the sequence's own first segment can
  // find it. That segment runs right here, inside start.
  routines_.push_back(r);
  resume(*r);
  return r;
}

void Scheduler::resume(Routine& r) {
  r.running = true;
  // Reset so that an old wait cannot fire again; a routine left at None is never due in resumeDue.
  r.kind = WaitKind::None;
  r.leaf.resume();
  r.running = false;
  // A stop requested while the sequence was running only set stopped; its frames are destroyed
  // here, once it has suspended.
  if (r.failed || r.stopped || !r.root || r.root.done()) {
    r.done = true;
    r.destroyFrames();
  }
}

void Scheduler::stop(const std::shared_ptr<Routine>& r) {
  if (!r || r->done) return;
  r->stopped = true;
  // A sequence that stops itself (deactivating its own object) is torn down when it next
  // suspends, not while its frame is still on the stack.
  if (!r->running) {
    r->done = true;
    r->destroyFrames();
  }
}

void Scheduler::stopFor(const Behaviour* owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto r = routines_[i];
    auto o = r->owner.lock();
    if (!o || o.get() == owner) stop(r);
  }
}

void Scheduler::stopForObject(const GameObject* go) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto r = routines_[i];
    auto o = r->owner.lock();
    if (!o || !o->hasGameObject() || &o->gameObject() == go) stop(r);
  }
}

void Scheduler::resumeDue(const TimeState& t) {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    auto r = routines_[i];
    if (r->done || r->running) continue;
    auto owner = r->owner.lock();
    if (!owner || owner->destroyed()) {
      stop(r);
      continue;
    }
    // A routine stamped with the current frame waits for a later one even if its deadline has
    // passed: frame 10 is skipped at frameCount 10 and looked at again at 11.
    if (r->frame >= t.frameCount) continue;
    bool due = false;
    switch (r->kind) {
      case WaitKind::Scaled:
        due = t.time >= r->until;
        break;
      case WaitKind::Realtime:
        due = t.unscaledTime >= r->until;
        break;
      case WaitKind::NextFrame:
        due = true;
        break;
      case WaitKind::None:
        due = false;
        break;
    }
    if (due) resume(*r);
  }
  std::erase_if(routines_, [](const std::shared_ptr<Routine>& r) { return r->done; });
}

size_t Scheduler::running() const {
  return std::count_if(routines_.begin(), routines_.end(),
                       [](const std::shared_ptr<Routine>& r) { return !r->done; });
}

void Scheduler::invoke(Behaviour& target, const std::string& op, double due, double rate) {
  invokes_.push_back(Invocation{std::static_pointer_cast<Behaviour>(target.shared_from_this()),
                                &target, op, due, rate});
}

// A null op cancels every call scheduled for the target. The raw key is only compared, so no lock
// on the target is needed.
void Scheduler::cancel(const Behaviour* target, const std::string* op) {
  for (auto& inv : invokes_)
    if (inv.key == target && (!op || inv.op == *op)) inv.cancelled = true;
}

bool Scheduler::isInvoking(const Behaviour* target, const std::string& op) const {
  for (auto& inv : invokes_)
    if (!inv.cancelled && inv.key == target && inv.op == op && !inv.target.expired()) return true;
  return false;
}

void Scheduler::runDueInvokes(const TimeState& t) {
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled || t.time < invokes_[i].due) continue;
    auto target = invokes_[i].target.lock();
    if (!target || target->destroyed()) {
      invokes_[i].cancelled = true;
      continue;
    }
    std::string op = invokes_[i].op;
    if (invokes_[i].rate > 0) {
      // Advances from the old due time, not from now, so the rhythm does not drift. With due 2.0,
      // rate 0.5 and time 3.2, one call runs and due becomes 2.5; the missed calls follow one per
      // frame. Updating before the call also lets the target cancel itself from inside it.
      invokes_[i].due += invokes_[i].rate;
    } else {
      invokes_[i].cancelled = true;
    }
    // The call may schedule more (invokes_ may grow): work on copies, index afresh.
    target->guarded("Invoke", [&] {
      if (!target->call(op))
        Log::error("Trying to Invoke method: " + target->typeName() + "." + op +
                   " couldn't be called.");
    });
  }
  std::erase_if(invokes_, [](const Invocation& inv) { return inv.cancelled; });
}

}  // namespace eng
