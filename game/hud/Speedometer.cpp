/*
 * Shows the dial only while both the HUD's vehicle controls and the truck are active, and
 * refreshes its number and bar each frame.
 */
#include "game/hud/Speedometer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/hud/UIControler.h"
#include "vehicle/VehicleController.h"

namespace game {

void Speedometer::LateUpdate() {
  auto hud = UIControler::instance.lock();
  auto controls = hud ? hud->vehicleControls.lock() : nullptr;
  auto truck = veh::VehicleController::current();
  const bool driving =
      controls && controls->activeInHierarchy() && truck && truck->gameObject().activeInHierarchy();
  auto d = dial.lock();
  if (d && d->activeSelf() != driving) d->SetActive(driving);
  // The last reading stays in shown_ until driving resumes.
  if (!driving) return;
  // Reversing reads as a positive speed. At 45 km/h with a top speed of 90 the bar is half full.
  const float kmh = std::abs(truck->speed());
  shown_ = static_cast<int>(std::lround(kmh));
  if (auto t = speedText.lock()) t->text = std::to_string(shown_);
  if (auto b = bar.lock())
    b->fillAmount = std::clamp(kmh / std::max(truck->tuning.topSpeedKmh, 1.0f), 0.0f, 1.0f);
}

}  // namespace game
