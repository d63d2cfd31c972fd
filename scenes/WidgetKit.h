#pragma once
// The one widget kit every screen is built from: canvases, rects, rounded panels, dimmed
// modal layers, labels, icons, big buttons and bars, in canvas units of the 1920 x 1080
// reference measured from an anchor point of the parent (y grows downwards). A screen family
// gives it a Look (radii, font sizes, the button's highlight and icon metrics, its dim and
// button colours); the families' own headers (scenes/menus/MenuWidgets.h,
// scenes/gp/hud/HudWidgets.h) hold their palettes and looks over these same pieces.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "scenes/Layout.h"
#include "scenes/LayoutSafeArea.h"

namespace scenes::kit {

using GO = std::shared_ptr<eng::GameObject>;
using layout::Place;

struct Look {
  float panelRadius = 28.0f;
  float buttonFont = 50.0f;
  float buttonRadius = 36.0f;
  glm::vec4 buttonColour{0.30f, 0.78f, 0.25f, 1.0f};
  glm::vec4 dim{0.0f, 0.0f, 0.0f, 0.55f};
  // A soft highlight over a button's upper half.
  bool shine = false;
  // A button's icon: this share of the button's shorter side (beside a text, alone), never
  // bigger than iconMax, inset from the left edge when there is a text, which starts
  // labelGap after the icon and keeps labelPad off the right edge.
  float iconBesideText = 0.55f;
  float iconAlone = 0.62f;
  float iconMax = 1.0e6f;
  float iconInset = 24.0f;
  float labelGap = 3.0f;
  float labelPad = 20.0f;
};

// A screen canvas at the reference resolution.
GO canvas(eng::Scene& s, const std::string& name, int sortOrder = 0);
// A bare rect, and one stretched over its whole parent, as the shared layout makes them, and
// the same starting inactive when `active` is false.
using layout::fill;
using layout::rect;
GO rect(eng::GameObject& parent, const std::string& name, const Place& p, bool active);
GO fill(eng::GameObject& parent, const std::string& name, bool active);
// A coloured rounded panel; `blocking` panels take the taps meant for what lies below.
GO panel(eng::GameObject& parent, const std::string& name, const Place& p, glm::vec4 colour,
         float radius, bool blocking = false, bool active = true);
// A full-screen layer in the look's dim colour that keeps taps off the screen below.
GO modal(eng::GameObject& parent, const std::string& name, const Look& look);
// Texts and icons are white unless told otherwise, in every family.
std::shared_ptr<eng::Text> label(eng::GameObject& parent, const std::string& name,
                                 const std::string& text, const Place& p, float fontSize = 48.0f,
                                 glm::vec4 colour = glm::vec4(1.0f), bool bold = true);
std::shared_ptr<eng::Image> icon(eng::GameObject& parent, const std::string& name,
                                 const std::string& iconName, const Place& p,
                                 glm::vec4 colour = glm::vec4(1.0f));

// A big rounded button with an optional icon at its left (or centred when there is no
// text) and a bold white label; what is left out comes from the look. The object carries
// the name the scenarios click.
struct ButtonLook {
  std::string text;
  std::string iconName;
  std::optional<glm::vec4> colour{};
  std::optional<float> fontSize{};
  std::optional<float> radius{};
};
std::shared_ptr<eng::Button> button(eng::GameObject& parent, const std::string& name,
                                    const Place& p, const Look& look, const ButtonLook& b,
                                    std::function<void()> onClick);
// The same bound to one family's look, for that family's header to offer as its `button`.
template <const Look& look>
std::shared_ptr<eng::Button> familyButton(eng::GameObject& parent, const std::string& name,
                                          const Place& p, const ButtonLook& b,
                                          std::function<void()> onClick) {
  return button(parent, name, p, look, b, std::move(onClick));
}

// A horizontal bar filled to `amount` (0..1) from the left.
std::shared_ptr<eng::Image> bar(eng::GameObject& parent, const std::string& name, const Place& p,
                                float amount, glm::vec4 colour);

}  // namespace scenes::kit
