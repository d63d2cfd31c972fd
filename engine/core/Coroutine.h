#pragma once
// Timed sequences as C++20 coroutines, started on a behaviour:
//
//   Co Level_Manager_Milk::ParticleFlash() {
//     flash->SetActive(true);
//     co_await Wait(1.0);       // scaled game time: frozen while the time scale is 0
//     flash->SetActive(false);
//   }
//   StartCoroutine(ParticleFlash());
//
// A sequence runs synchronously up to its first wait, inside StartCoroutine. Waits resume in
// the frame's sequence phase (after Update), never in the frame that began them. Awaiting
// another Co runs it as a nested step. Parameters are taken by value: a sequence outlives
// the call that started it.

#include <coroutine>
#include <memory>

namespace eng {

class Behaviour;
struct Routine;

class Co {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine* routine = nullptr;
    Handle continuation;
    Co get_return_object() { return Co(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept;
  };

  Co() = default;
  explicit Co(Handle h) : h_(h) {}
  Co(Co&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Co& operator=(Co&& o) noexcept;
  Co(const Co&) = delete;
  Co& operator=(const Co&) = delete;
  ~Co();

  Handle release() {
    auto h = h_;
    h_ = {};
    return h;
  }

  // co_await on a Co: the child runs now, and the parent continues when the child ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

enum class WaitKind { None, Scaled, Realtime, NextFrame };

struct Routine {
  std::weak_ptr<Behaviour> owner;
  Co::Handle root;
  Co::Handle leaf;
  WaitKind kind = WaitKind::None;
  double until = 0.0;
  long long frame = 0;  // frame in which it last suspended
  bool running = false;
  bool stopped = false;
  bool failed = false;
  bool done = false;
  ~Routine();
  void destroyFrames();
};

using CoroutineHandle = std::weak_ptr<Routine>;

struct Wait {
  // Spelled out: not every compiler the game meets builds aggregates from parentheses.
  constexpr explicit Wait(double s) noexcept : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Co::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  // Spelled out: not every compiler the game meets builds aggregates from parentheses.
  constexpr explicit WaitRealtime(double s) noexcept : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Co::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Co::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace eng
