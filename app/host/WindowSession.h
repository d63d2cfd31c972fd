#pragma once
// The game in a window, one frame at a time. The desktop loop calls frame() in a loop of its
// own; the browser hands it to the page's animation frames. One frame:
//   1. poll the window's events (EventPump); the platform may add to them (the browser's
//      orientation sensor)
//   2. F11 toggles fullscreen; focus and minimise become the game's focus and pause
//   3. the surface size goes to the UI model and the ad network
//   4. the test ads take the pointer when it is theirs; the rest goes to the game's input
//   5. the game's frame (engine/core/Runtime.h has its order; the ad network is pumped
//      first thing in it)
//   6. draw: 3D view, UI canvases, toast, ads; swap

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/host/AppLifecycle.h"
#include "app/host/DeviceInput.h"
#include "app/host/GameHost.h"
#include "app/host/RunStats.h"
#include "app/platform/EventPump.h"

namespace app {

class FramePresenter;
class MixerAudioBackend;
class Window;
struct WindowConfig;

class WindowSession {
 public:
  // What the platform adds to a frame's events before the game sees them.
  using EventFilter = std::function<void(PlatformEvents&)>;

  // Null, with an error line, when no window or renderer can be made; the caller exits with
  // kExitNoGraphics.
  static std::unique_ptr<WindowSession> open(const Options& options, const WindowConfig& config);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  GameHost& host() { return *host_; }
  Window& window() { return *window_; }
  const RunStats& stats() const { return stats_; }

  void setEventFilter(EventFilter filter) { filter_ = std::move(filter); }
  // Off in the browser: the page's animation frames pace it, and a wait there would block.
  void setPacing(bool on) { pacing_ = on; }

  // One frame; dt: the autopilot's fixed step, or the real time since the last frame.
  // Closing the window asks the game to quit.
  void frame(std::optional<double> fixedDt);

 private:
  WindowSession() = default;

  const Options* options_ = nullptr;
  std::unique_ptr<Window> window_;
  std::unique_ptr<FramePresenter> presenter_;
  std::unique_ptr<EventPump> pump_;
  // The sound device goes after the game, whose sources still stop their voices on the way
  // out (see the destructor).
  std::shared_ptr<MixerAudioBackend> audio_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<AppLifecycle> lifecycle_;
  DeviceInput devices_;
  RunStats stats_;
  EventFilter filter_;
  bool pacing_ = true;
  long long shown_ = 0;  // frames presented
  bool warming_ = true;  // the presenter has work left from the first frame
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace app
