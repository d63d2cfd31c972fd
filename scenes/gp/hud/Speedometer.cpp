/*
 * Lays out the speed dial, with its number, unit and fill bar, and gives the parts that change to
 * one game::Speedometer.
 */
#include "game/hud/Speedometer.h"

#include "scenes/gp/hud/GuideHud.h"
#include "scenes/gp/hud/HudWidgets.h"

namespace scenes::gp {

using namespace hudui;

void buildSpeedometer(eng::GameObject& canvas) {
  // Under the countdown in the top-left corner the banners leave free.
  GO zone = safeArea(canvas, "SpeedSafe", Zone::Header);
  GO holder = rect(*zone, "Speedometer", {{556, 236}, {300, 150}, anchor::topLeft});
  auto speedo = holder->AddComponent<game::Speedometer>();
  // The dial starts inactive, while the Speedometer component sits on the holder, which stays
  // active.
  GO dial = panel(*holder, "Dial", {{0, 0}, {300, 150}}, colour::glass, 36.0f, false, false);
  speedo->dial = dial;
  speedo->speedText = label(*dial, "SpeedText", "0", {{-30, -12}, {180, 100}}, 84.0f);
  label(*dial, "SpeedUnit", "km/h", {{95, 2}, {100, 50}}, 34.0f, colour::yellow);
  GO track = panel(*dial, "SpeedTrack", {{0, 48}, {250, 22}}, {1, 1, 1, 0.2f}, 11.0f);
  // The bar is as large as its track; fillAmount sets how much shows, and zero matches the initial
  // "0" text.
  auto bar = panel(*track, "SpeedBar", {{0, 0}, {250, 22}}, colour::green, 11.0f);
  speedo->bar = bar->GetComponent<eng::Image>();
  speedo->bar->fillAmount = 0.0f;
}

}  // namespace scenes::gp
