#pragma once
// Turns SDL's event queue into one PlatformEvents per frame. Holds what persists between
// frames (held keys, fingers, open game controllers) and clears the edges at every poll.

#include <memory>
#include <vector>

#include "app/platform/PlatformEvents.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace app {

class EventPump {
 public:
  // window may be null (tests): positions then stay in window units. Gamepads and the
  // accelerometer are opened now, or with openDevices() when `openDevicesNow` is false (the
  // game's start: a few milliseconds it need not spend before its first frame).
  explicit EventPump(SDL_Window* window = nullptr, bool openDevicesNow = true);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Drains SDL's queue and returns this frame's view.
  const PlatformEvents& poll();

  // Starts the gamepad and sensor subsystems and opens what is plugged in; once.
  void openDevices();

  // The two halves of poll(), public so tests can feed hand-made events.
  void beginFrame();
  void apply(const SDL_Event& event);

  const PlatformEvents& events() const { return events_; }

 private:
  struct ControllerCloser {
    void operator()(_SDL_GameController* c) const;
  };
  struct SensorCloser {
    void operator()(_SDL_Sensor* s) const;
  };

  glm::vec2 toSurface(float windowX, float windowY) const;
  glm::vec2 fingerToSurface(float nx, float ny) const;
  void refreshSizes();
  void openController(int deviceIndex);
  void closeController(int instanceId);
  void readAccelerometer();
  TouchPoint& touch(int64_t id);

  SDL_Window* window_ = nullptr;
  bool devicesOpened_ = false;
  bool controllerSubsystem_ = false;
  bool sensorSubsystem_ = false;
  PlatformEvents events_;
  int64_t primaryFinger_ = -1;
  bool primaryFingerActive_ = false;
  std::vector<std::unique_ptr<_SDL_GameController, ControllerCloser>> controllers_;
  std::unique_ptr<_SDL_Sensor, SensorCloser> accelerometer_;
};

}  // namespace app
