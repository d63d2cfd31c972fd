/*
 * Routines are shared with the handles returned by start, while their owners are only weakly
 * referenced, so scheduling something does not keep a Behaviour alive.
 */
#pragma once
// Runs timed sequences and scheduled calls once per frame, after Update.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"

namespace eng {

class Behaviour;
class GameObject;
struct TimeState;

class Scheduler {
 public:
  ~Scheduler();
  CoroutineHandle start(Behaviour& owner, Co co);
  void stop(const std::shared_ptr<Routine>& r);
  void stopFor(const Behaviour* owner);
  void stopForObject(const GameObject* go);
  void resumeDue(const TimeState& t);
  size_t running() const;

  void invoke(Behaviour& target, const std::string& op, double due, double rate);
  void cancel(const Behaviour* target, const std::string* op);
  bool isInvoking(const Behaviour* target, const std::string& op) const;
  void runDueInvokes(const TimeState& t);
  void clear();

 private:
  void resume(Routine& r);
  struct Invocation {
    std::weak_ptr<Behaviour> target;
    // Identity for cancel and isInvoking; not dereferenced, as the call itself goes through
    // target.
    const Behaviour* key;
    std::string op;
    // Absolute scaled time, compared with TimeState::time, not a delay.
    double due;
    double rate;  // <= 0: once
    bool cancelled = false;
  };
  // Finished routines stay listed until the end of the next resumeDue; running() leaves them out.
  std::vector<std::shared_ptr<Routine>> routines_;
  std::vector<Invocation> invokes_;
};

}  // namespace eng
