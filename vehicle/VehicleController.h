#pragma once
// A drivable truck: sits on the truck's root object next to its Rigidbody and turns that
// body into a raycast vehicle with four wheels (RaycastTruck) from `tuning`.
//
// Inputs come from SetInputs (the driving controls call it every physics step) and are
// smoothed by the model. With `canControl` off - the controls are hidden while the driver
// walks, during cut scenes and after the finish - the inputs count as zero and the truck
// brakes to a standstill and stays there. KillEngine/StartEngine switch the engine.
//
// The wheel models (child objects without colliders, their X axis the axle) are placed from
// the wheels every frame. The engine sound, if one is given, loops while the engine runs,
// its pitch following the engine and its volume between the minimum and maximum engine
// sound volume; when `soundSwitchKey` is set, the maximum is taken from that preference
// once, at Start: 0 when it reads 1 (sound effects off), 0.85 otherwise. Horn sounds the
// synthesised horn once through the truck's horn source (`hornSound`, made on the truck's
// object when first needed), at `hornVolume`, silent while `soundSwitchKey` reads 1.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "vehicle/RaycastTruck.h"
#include "vehicle/VehicleTuning.h"

namespace eng {
class Rigidbody;
}

namespace veh {

class VehicleController : public eng::Behaviour {
 public:
  VehicleTuning tuning;
  bool canControl = true;
  bool engineRunning = true;

  // Front left, front right, rear left, rear right.
  std::vector<eng::Ref<eng::GameObject>> wheelModels;

  eng::Ref<eng::AudioSource> engineSound;
  float maxEngineSoundVolume = 0.85f;
  float minEngineSoundVolume = 0.25f;
  float minEngineSoundPitch = 0.7f;
  float maxEngineSoundPitch = 1.7f;
  std::string soundSwitchKey;  // a preference; empty: the volumes stay as set
  eng::Ref<eng::AudioSource> hornSound;
  float hornVolume = 1.0f;
  std::string hornClip = "horn";  // the game's sound bank names the clip

  // The driver's inputs in [-1, 1]; they hold until the next call. A negative throttle is
  // the brake pedal; the brake held at a standstill selects reverse.
  void SetInputs(float throttle, float brake, float steer, float handbrake = 0.0f);
  float throttleInput() const { return input_.throttle; }
  float brakeInput() const { return input_.brake; }
  float steerInput() const { return input_.steer; }

  void Horn();
  int hornCount() const { return hornCount_; }  // horns sounded, for tests and scenarios
  void KillEngine();
  void StartEngine();
  // Rebuilds the wheels from `tuning` (after changing it at run time).
  void ApplyTuning();

  float speed() const;  // km/h, negative when rolling backwards
  int direction() const { return truck_ ? truck_->direction() : 1; }
  // 0..1, what the engine sound follows; 0 with the engine off.
  float engineSoundPitch() const;
  float engineSoundVolume() const;
  bool grounded() const { return truck_ && truck_->groundedWheels() >= 3; }
  RaycastTruck* truck() { return truck_.get(); }

  // The truck the driving controls steer when none is given: the one most recently
  // switched on that is still active.
  static std::shared_ptr<VehicleController> current();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void reflect(eng::Reflector& r) override;

 private:
  eng::Rigidbody* chassis() const;
  [[nodiscard]] bool ensureTruck();
  void dropTruck();
  void placeWheels();
  void driveSound();

  DriveCommand input_;
  std::unique_ptr<RaycastTruck> truck_;
  bool missingBodyReported_ = false;
  int hornCount_ = 0;
};

}  // namespace veh
