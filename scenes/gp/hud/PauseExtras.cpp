/*
 * Adds two things to the pause card: hidden marks around the three steering scheme buttons, handed
 * to a SchemeMark, and the sound and music switches, wired to a PauseSoundSwitches. The scheme
 * buttons must already be on the card, because each mark copies its position and size from the
 * button it finds by name.
 */
#include "engine/core/Log.h"
#include "game/hud/PauseSoundSwitches.h"
#include "game/hud/SchemeMark.h"
#include "game/hud/VectorShapes.h"
#include "scenes/gp/hud/GuideHud.h"
#include "scenes/gp/hud/HudWidgets.h"

namespace scenes::gp {

using namespace hudui;

namespace {

// A ring around a scheme button, with a tick at its corner; the button itself is untouched.
GO markAround(eng::GameObject& card, const std::string& buttonName) {
  GO target = card.findChild(buttonName);
  auto rt = target ? target->GetComponent<eng::RectTransform>() : nullptr;
  // A missing button is logged but still gets a mark, at the card's centre with a default size, so
  // the caller always receives an object.
  if (!rt) eng::Log::error("pause panel: no scheme button '" + buttonName + "' to mark");
  const glm::vec2 at = rt ? rt->anchoredPosition : glm::vec2(0.0f);
  const glm::vec2 size = (rt ? rt->sizeDelta : glm::vec2(260, 120)) + glm::vec2(28.0f);
  GO mark = rect(card, buttonName + "Mark", {at, size}, false);
  auto ring = mark->AddComponent<game::VectorShapes>();
  // The 5 unit inset leaves room for half of the 9 wide line. A 260 x 120 button gives a mark of
  // 288 x 148 and a ring reaching 139 by 69 from its centre; the path repeats its first corner to
  // close.
  const glm::vec2 h = size * 0.5f - glm::vec2(5.0f);
  ring->polyline({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}}, 9.0f,
                 colour::yellow);
  icon(*mark, "Tick", "check", {{h.x - 8.0f, -h.y + 8.0f}, {54, 54}}, colour::green);
  return mark;
}

}  // namespace

void buildPauseExtras(eng::GameObject& pauseCard) {
  auto marks = pauseCard.AddComponent<game::SchemeMark>();
  marks->tiltMark = markAround(pauseCard, "Tile");
  marks->wheelMark = markAround(pauseCard, "Steering");
  marks->arrowMark = markAround(pauseCard, "Arrow");

  // The main menu's two switches, by the same names: each "off" control over its "on" one,
  // in the row under the card's buttons, either side of the map button.
  auto switches = pauseCard.AddComponent<game::PauseSoundSwitches>();
  eng::Ref<game::PauseSoundSwitches> ref = switches;
  // Turns a member function into a listener. The inner lambda copies ref and op, so it stays valid
  // after this function returns.
  auto call = [ref](void (game::PauseSoundSwitches::*op)()) {
    return [ref, op] {
      if (auto s = ref.lock()) ((*s).*op)();
    };
  };
  struct Row {
    const char *onName, *offName, *onIcon, *offIcon;
    float x;
    void (game::PauseSoundSwitches::*turnOn)();
    void (game::PauseSoundSwitches::*turnOff)();
  };
  // The name of a button tells what a click does and its icon the present state: soundONBtn turns
  // sound on, so it shows "sound_off" in grey.
  const Row rows[] = {
      {"soundONBtn", "soundOFFBtn", "sound_off", "sound", -250,
       &game::PauseSoundSwitches::SoundOnBtn, &game::PauseSoundSwitches::SoundOffBtn},
      {"musicONBtn", "musicOFFBtn", "music_off", "music", 250,
       &game::PauseSoundSwitches::MusicOnBtn, &game::PauseSoundSwitches::MusicOffBtn},
  };
  for (const Row& row : rows) {
    button(pauseCard, row.onName, {{row.x, 300}, {150, 120}},
           {"", row.onIcon, glm::vec4{0.6f, 0.6f, 0.62f, 1}}, call(row.turnOn));
    // The sign of x decides which field gets the object: -250 fills soundOFFBtn, 250 fills
    // musicOFFBtn. Moving a row to the other side would swap them.
    auto off = button(pauseCard, row.offName, {{row.x, 300}, {150, 120}},
                      {"", row.offIcon, colour::green}, call(row.turnOff));
    (row.x < 0 ? switches->soundOFFBtn : switches->musicOFFBtn) =
        off->gameObject().shared_from_this();
  }
}

}  // namespace scenes::gp
