#include "app/host/AppLifecycle.h"

#include "engine/core/Runtime.h"

namespace app {

void AppLifecycle::apply(const PlatformEvents& ev) {
  // A minimised window has no focus, whatever the window manager reported first.
  const bool focus = ev.hasFocus && !ev.isMinimized;
  const bool minimize = ev.isMinimized;
  if (focused_ && !focus) {
    focused_ = false;
    rt_.applicationFocus(false);
  }
  if (!minimized_ && minimize) {
    minimized_ = true;
    rt_.applicationPause(true);
  }
  if (minimized_ && !minimize) {
    minimized_ = false;
    rt_.applicationPause(false);
  }
  if (!focused_ && focus) {
    focused_ = true;
    rt_.applicationFocus(true);
  }
}

}  // namespace app
