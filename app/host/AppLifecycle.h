#pragma once
// The window's focus and minimise state as the game's application focus and pause, in the
// order a phone gives them: losing focus before pausing, resuming before regaining focus.
// Each change is told once, however many window events carried it.

#include "app/platform/PlatformEvents.h"

namespace eng {
class Runtime;
}

namespace app {

class AppLifecycle {
 public:
  explicit AppLifecycle(eng::Runtime& rt) : rt_(rt) {}

  // After the frame's events are polled, before the runtime's frame.
  void apply(const PlatformEvents& ev);
  bool focused() const { return focused_; }
  bool minimized() const { return minimized_; }

 private:
  eng::Runtime& rt_;
  bool focused_ = true;
  bool minimized_ = false;
};

}  // namespace app
