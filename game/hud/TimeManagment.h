#pragma once
// The level's countdown. It takes its budget from a fixed table by mode and level, counts it
// down in scaled game time every frame (so it freezes with the time scale), shows "MM : SS"
// and calls the HUD's time-over panel when the last minute falls below one second. There is
// no stop: behind the time-over panel the count stands still at zero and asks for the panel
// again every frame, which the HUD answers by only re-opening it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class TimeManagment : public eng::Behaviour {
 private:
  int min = 0;    // whole minutes left
  int level = 0;  // "levelno" read at start
  int mod = 0;    // "Mode" read at start
  float sec = 0;  // seconds left within the current minute

 public:
  eng::Ref<eng::GameObject> Timetext;  // carries the UI text that shows the time left

  void Start() override;
  void Update() override;
  // Sets min and sec from the budget table; a mode or level without an entry leaves them.
  void Timemanagment();

  void reflect(eng::Reflector& r) override;

 private:
  bool reportedNoText_ = false;
  bool reportedNoHud_ = false;
};

}  // namespace game
