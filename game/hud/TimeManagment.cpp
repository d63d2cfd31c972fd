#include "game/hud/TimeManagment.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "game/hud/HudTexts.h"
#include "game/hud/UIControler.h"
#include "game/state/Modes.h"
#include "game/state/PrefsAccess.h"
#include "game/state/PrefsKeys.h"
#include "game/state/SceneVocabulary.h"

namespace game {

namespace {

struct Budget {
  int minutes;
  int seconds;
};

// Every level gets a little under 18 or 19 minutes; the odd seconds are as the levels shipped.
constexpr std::array<Budget, kMilkLevelCount> kMilkBudgets{{
    {17, 58},
    {18, 58},
    {18, 59},
    {18, 50},
    {18, 50},
    {18, 59},
    {18, 58},
    {18, 50},
    {18, 59},
    {18, 55},
}};
constexpr std::array<Budget, kAnimalLevelCount> kAnimalBudgets{{
    {18, 58},
    {18, 50},
    {18, 59},
    {18, 59},
    {18, 50},
}};

template <size_t N>
const Budget* lookUp(const std::array<Budget, N>& table, int level) {
  if (level < 0 || static_cast<size_t>(level) >= N) return nullptr;
  return &table[static_cast<size_t>(level)];
}

}  // namespace

void TimeManagment::Start() {
  level = prefs().getInt(keys::levelno);
  mod = prefs().getInt(keys::Mode);
  Timemanagment();
}

void TimeManagment::Timemanagment() {
  const Budget* budget = nullptr;
  if (mod == kMilkMode) {
    budget = lookUp(kMilkBudgets, level);
  } else if (mod == kAnimalMode) {
    budget = lookUp(kAnimalBudgets, level);
  }
  if (!budget) return;  // no entry: the clock starts at 00 : 00 and runs out at once
  min = budget->minutes;
  sec = static_cast<float>(budget->seconds);
}

void TimeManagment::Update() {
  // The whole seconds, truncated towards zero, as they stand at each test.
  auto t = [this] { return static_cast<int>(sec); };

  sec -= static_cast<float>(eng::Time::deltaTime());

  if (min == 0 && t() == 0) {
    // Looked up now rather than kept: the HUD is whatever DriveCanvas carries at this moment.
    auto canvas = eng::GameObject::Find(names::DriveCanvas);
    auto hud = canvas ? canvas->GetComponent<UIControler>() : nullptr;
    if (hud) {
      hud->Time_Over();
    } else if (!reportedNoHud_) {
      eng::Log::error("TimeManagment: no UIControler on an active DriveCanvas for the time over");
      reportedNoHud_ = true;
    }
  }

  // The minute rolls over as soon as the seconds fall below one, so "00" shows only at the end.
  if (t() == 0 && min >= 1) {
    --min;
    sec = 59.0f;
  }

  auto holder = Timetext.lock();
  auto text = holder ? holder->GetComponent<eng::Text>() : nullptr;
  if (text) {
    text->text = hud::countdownText(min, t());
  } else if (!reportedNoText_) {
    eng::Log::error("TimeManagment.Timetext: no UI text to show the time on");
    reportedNoText_ = true;
  }
}

void TimeManagment::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("Timetext", Timetext);
  r.prop("min", [this] { return eng::Value(min); });
  r.prop("level", [this] { return eng::Value(level); });
  r.prop("mod", [this] { return eng::Value(mod); });
  r.prop("sec", [this] { return eng::Value(static_cast<double>(sec)); });
  r.op("Timemanagment", [this] { Timemanagment(); });
}

}  // namespace game
