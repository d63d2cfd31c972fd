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
  // window may be null (tests): positions then stay in window units.
  explicit EventPump(SDL_Window* window = nullptr);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  // Drains SDL's queue and returns this frame's view.
  const PlatformEvents& poll();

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
  bool controllerSubsystem_ = false;
  bool sensorSubsystem_ = false;
  PlatformEvents events_;
  int64_t primaryFinger_ = -1;
  bool primaryFingerActive_ = false;
  std::vector<std::unique_ptr<_SDL_GameController, ControllerCloser>> controllers_;
  std::unique_ptr<_SDL_Sensor, SensorCloser> accelerometer_;
};

}  // namespace app
