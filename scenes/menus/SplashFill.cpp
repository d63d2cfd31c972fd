/*
 * Turns elapsed game time into an amount from 0 to 1, shows it on whichever of its targets exist,
 * and reports to the splash once when full.
 */
#include "scenes/menus/SplashFill.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace scenes {

void SplashFill::Update() {
  if (done_) return;
  elapsed_ += static_cast<float>(eng::Time::deltaTime());
  // Zero or negative seconds count as full at once, which avoids the division. With 3 seconds,
  // 0.75 elapsed gives 0.25, shown as 25%.
  const float amount = seconds > 0.0f ? std::clamp(elapsed_ / seconds, 0.0f, 1.0f) : 1.0f;
  if (auto* s = slider.get()) s->setValue(amount);
  if (auto* f = fillImage.get()) f->fillAmount = amount;
  if (auto* t = percentText.get()) t->text = std::to_string(std::lround(amount * 100.0f)) + "%";
  if (amount < 1.0f) return;
  done_ = true;
  if (auto* s = splash.get()) s->LoadingFillFunc();
}

void SplashFill::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("slider", slider);
  r.field("fillImage", fillImage);
  r.field("percentText", percentText);
  r.field("splash", splash);
  r.field("seconds", seconds);
}

}  // namespace scenes
