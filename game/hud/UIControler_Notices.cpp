// Typed notices and timed toggles: independent timed sequences on the HUD, in scaled game
// time, so they stand still while the game is paused. Nothing queues or cancels: two notices
// at once interleave their characters, and the first to end clears the text for both.

#include <string>

#include "engine/core/Coroutine.h"
#include "game/hud/HudOps.h"
#include "game/hud/UIControler.h"
#include "game/hud/Utf16Units.h"

namespace game {

namespace {
constexpr double kTypeStepSeconds = 0.05;
constexpr double kHoldSeconds = 2.5;
}  // namespace

void UIControler::AlertNotifyFunc(std::string notifyStr) {
  StartCoroutine(NotifyTxtCharByChar(std::move(notifyStr)));
}

eng::Co UIControler::NotifyTxtCharByChar(std::string notifyStr) {
  hud::setActive(notifyImg, true, "UIControler.notifyImg");
  hud::play(typingSound, "UIControler.typingSound");
  hud::playOneShot(click_audio_source, notify_clip, "UIControler.click_audio_source");

  // One 16-bit unit per step, as the game has always counted characters.
  const std::u16string units = hud::toUtf16Units(notifyStr);
  for (const char16_t unit : units) {
    if (auto text = hud::live(notifyTxt, "UIControler.notifyTxt")) {
      hud::appendUtf16Unit(text->text, unit);
    }
    co_await eng::Wait(kTypeStepSeconds);
  }

  hud::stop(typingSound, "UIControler.typingSound");
  co_await eng::Wait(kHoldSeconds);

  hud::setText(notifyTxt, "", "UIControler.notifyTxt");
  hud::setActive(notifyImg, false, "UIControler.notifyImg");
}

void UIControler::ObjectOnOffFunc(eng::Ref<eng::GameObject> objName, float timeInSec) {
  StartCoroutine(ObjectOnOff(std::move(objName), timeInSec));
}

eng::Co UIControler::ObjectOnOff(eng::Ref<eng::GameObject> objName, float timeInSec) {
  hud::setActive(objName, true, "UIControler.ObjectOnOff object");
  co_await eng::Wait(timeInSec);
  hud::setActive(objName, false, "UIControler.ObjectOnOff object");
}

}  // namespace game
