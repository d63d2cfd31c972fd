#pragma once
// Drives a truck along a path with nothing but the gas, the brake and the steering: pure
// pursuit of a point ahead on the path for the steering, a speed plan that slows for bends
// and for the end of the path, a turn on the spot in reverse when the way lies behind, and
// backing off when the truck stands stuck against something.

#include <vector>

#include <glm/vec2.hpp>

namespace autopilot {

// What the driver sees of the truck this frame.
struct TruckState {
  glm::vec2 position{0.0f};    // world X, Z
  glm::vec2 forward{0, 1};     // unit, X, Z
  glm::vec2 right{1, 0};       // unit, X, Z: the way a positive steer turns
  float speedKmh = 0.0f;       // negative while rolling backwards
  float wheelbase = 3.6f;      // m
  float steerLockDeg = 32.0f;  // front wheels at full lock, standing
  float highSpeedSteerFactor = 0.3f;
  float topSpeedKmh = 80.0f;
};

struct PedalCommand {
  float pedal = 0.0f;  // 1 gas .. -1 brake or reverse
  float steer = 0.0f;  // -1 left .. 1 right
};

class TruckPilot {
 public:
  struct Settings {
    float cruiseKmh = 55.0f;
    float passKmh = 40.0f;  // through a checkpoint or a bay that takes a rolling truck
    float minCornerKmh = 12.0f;
    float brakeDecel = 3.0f;     // m/s^2 planned, well within what the brakes give
    float stopTolerance = 1.2f;  // m from the end where a stopping truck may stand
  };

  TruckPilot() = default;
  explicit TruckPilot(const Settings& s) : settings_(s) {}

  // A new path (world X, Z, from the truck's position on). stopAtEnd: come to rest at its end.
  void follow(std::vector<glm::vec2> path, bool stopAtEnd);
  void clear();
  bool hasPath() const { return path_.size() >= 2; }

  PedalCommand update(const TruckState& s, double dt);

  // Metres still to go along the path from the truck's place on it.
  float remaining() const { return remaining_; }
  // Metres the truck is off its path; large means a new path is due.
  float offPath() const { return offPath_; }
  // True once after the truck has backed away from being stuck: plan anew.
  bool takeReplanRequest();
  bool backing() const { return mode_ != Mode::Follow; }

 private:
  enum class Mode { Follow, TurnInReverse, Unstick };

  void locate(glm::vec2 p);
  glm::vec2 pointAhead(float distance) const;
  float plannedSpeed() const;  // km/h at the truck's place on the path

  Settings settings_;
  std::vector<glm::vec2> path_;
  std::vector<float> along_;      // distance from the start to each point
  std::vector<float> cornerKmh_;  // speed limit at each point
  bool stopAtEnd_ = false;
  size_t segment_ = 0;
  float s_ = 0.0f;  // distance along the path of the truck's nearest point
  float remaining_ = 0.0f;
  float offPath_ = 0.0f;

  Mode mode_ = Mode::Follow;
  float modeTime_ = 0.0f;
  float stuckTime_ = 0.0f;
  int unstickDirection_ = -1;
  float unstickSteer_ = 0.0f;
  bool replan_ = false;
};

}  // namespace autopilot
