#pragma once
// The look of the menu screens, in one place: a bright palette and the few pieces every
// screen is made of (canvas, panels, big rounded buttons with an icon and a label, texts,
// icons, bars). Positions are canvas units of the 1920 x 1080 reference, measured from an
// anchor point of the parent (centre by default; y grows downwards).

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "scenes/Layout.h"

namespace scenes::ui {

namespace colour {
inline constexpr glm::vec4 sky{0.47f, 0.78f, 0.98f, 1.0f};
inline constexpr glm::vec4 grass{0.36f, 0.75f, 0.27f, 1.0f};
inline constexpr glm::vec4 green{0.30f, 0.80f, 0.25f, 1.0f};
inline constexpr glm::vec4 orange{1.00f, 0.58f, 0.12f, 1.0f};
inline constexpr glm::vec4 yellow{1.00f, 0.84f, 0.16f, 1.0f};
inline constexpr glm::vec4 red{0.93f, 0.27f, 0.25f, 1.0f};
inline constexpr glm::vec4 blue{0.18f, 0.55f, 0.95f, 1.0f};
inline constexpr glm::vec4 purple{0.60f, 0.38f, 0.90f, 1.0f};
inline constexpr glm::vec4 pink{0.98f, 0.45f, 0.65f, 1.0f};
inline constexpr glm::vec4 grey{0.55f, 0.58f, 0.62f, 1.0f};
inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 cream{1.00f, 0.97f, 0.88f, 1.0f};
inline constexpr glm::vec4 brown{0.52f, 0.33f, 0.18f, 1.0f};
inline constexpr glm::vec4 dark{0.12f, 0.14f, 0.20f, 1.0f};
inline constexpr glm::vec4 dim{0.0f, 0.0f, 0.0f, 0.6f};
}  // namespace colour

namespace anchor = layout::anchor;
using layout::Place;

// A screen canvas at the reference resolution.
std::shared_ptr<eng::GameObject> canvas(eng::Scene& s, const std::string& name, int sortOrder = 0);
// A bare rect, and one stretched over its whole parent.
using layout::fill;
using layout::rect;
// A coloured rounded panel; `blocking` panels take the taps meant for what lies below.
std::shared_ptr<eng::GameObject> panel(eng::GameObject& parent, const std::string& name,
                                       const Place& p, glm::vec4 colour, float radius = 32.0f,
                                       bool blocking = false);
// A full-screen dimmed layer that keeps taps off the screen below, for dialogs.
std::shared_ptr<eng::GameObject> modal(eng::GameObject& parent, const std::string& name);
std::shared_ptr<eng::Text> label(eng::GameObject& parent, const std::string& name,
                                 const std::string& text, const Place& p, float fontSize = 48.0f,
                                 glm::vec4 colour = colour::white, bool bold = true);
std::shared_ptr<eng::Image> icon(eng::GameObject& parent, const std::string& name,
                                 const std::string& iconName, const Place& p,
                                 glm::vec4 colour = colour::white);

// A big rounded button with an optional icon at its left (or centred when there is no
// text) and a bold label. The object carries the name the scenarios click.
struct ButtonLook {
  std::string text;
  std::string iconName;
  glm::vec4 colour = colour::green;
  float fontSize = 56.0f;
  float radius = 40.0f;
};
std::shared_ptr<eng::Button> button(eng::GameObject& parent, const std::string& name,
                                    const Place& p, const ButtonLook& look,
                                    std::function<void()> onClick);

// A horizontal bar filled to `amount` (0..1) from the left.
std::shared_ptr<eng::Image> bar(eng::GameObject& parent, const std::string& name, const Place& p,
                                float amount, glm::vec4 colour);

}  // namespace scenes::ui
