/*
 * Links nested coroutines into one chain and records on the shared Routine what that chain is
 * waiting for. Awaiting a Co moves the routine's leaf down to the child, finishing moves it back
 * to the parent, and each wait stamps its kind, deadline and frame there.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace eng {

Co& Co::operator=(Co&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Co::~Co() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Co::await_suspend(Handle parent) noexcept {
  auto& p = h_.promise();
  p.routine = parent.promise().routine;
  p.continuation = parent;
  if (p.routine) p.routine->leaf = h_;
  return h_;
}

std::coroutine_handle<> Co::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // After a failure the parent stays suspended, as resuming it would carry on as if the child had
  // succeeded.
  if (p.continuation && p.routine && !p.routine->failed) {
    p.routine->leaf = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Co::promise_type::unhandled_exception() noexcept {
  const char* what = "unknown exception";
  std::string text;
  try {
    throw;
  } catch (const std::exception& e) {
    // Copied, because the exception object may be gone once this handler ends.
    text = e.what();
    what = text.c_str();
  } catch (...) {
  }
  if (routine) {
    routine->failed = true;
    if (auto owner = routine->owner.lock()) {
      owner->reportException("timed sequence", what);
      return;
    }
  }
  Log::error(std::string("exception in a timed sequence: ") + what);
}

Routine::~Routine() { destroyFrames(); }

void Routine::destroyFrames() {
  if (root) {
    // The handles are cleared first: destroying the frame runs the destructors of its locals, and
    // a second call from there must find nothing left to destroy.
    auto h = root;
    root = {};
    leaf = {};
    h.destroy();
  }
}

namespace {
void suspendOn(Co::Handle h, WaitKind kind, double until) {
  auto* r = h.promise().routine;
  if (!r) return;
  r->kind = kind;
  r->until = until;
  r->frame = Runtime::current().time().frameCount;
}
}  // namespace

void Wait::await_suspend(Co::Handle h) const noexcept {
  suspendOn(h, WaitKind::Scaled, Runtime::current().time().time + seconds);
}

void WaitRealtime::await_suspend(Co::Handle h) const noexcept {
  suspendOn(h, WaitKind::Realtime, Runtime::current().time().unscaledTime + seconds);
}

void NextFrame::await_suspend(Co::Handle h) const noexcept { suspendOn(h, WaitKind::NextFrame, 0); }

}  // namespace eng
