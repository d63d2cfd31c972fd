#pragma once
// The pieces the level HUD is made of: rects placed from an anchor of their parent (canvas
// units of the 1920 x 1080 reference, y growing downwards), rounded panels, labels, icons and
// big buttons. The HUD's look lives here: bright, chunky, readable over the 3D view.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"
#include "scenes/Layout.h"

namespace scenes::gp::hudui {

using GO = std::shared_ptr<eng::GameObject>;

namespace colour {
inline constexpr glm::vec4 green{0.30f, 0.78f, 0.25f, 1.0f};
inline constexpr glm::vec4 orange{1.00f, 0.58f, 0.12f, 1.0f};
inline constexpr glm::vec4 yellow{1.00f, 0.84f, 0.16f, 1.0f};
inline constexpr glm::vec4 red{0.93f, 0.27f, 0.25f, 1.0f};
inline constexpr glm::vec4 blue{0.18f, 0.55f, 0.95f, 1.0f};
inline constexpr glm::vec4 purple{0.60f, 0.38f, 0.90f, 1.0f};
inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 cream{1.00f, 0.97f, 0.88f, 1.0f};
inline constexpr glm::vec4 dark{0.12f, 0.14f, 0.20f, 1.0f};
inline constexpr glm::vec4 glass{0.08f, 0.10f, 0.16f, 0.55f};
inline constexpr glm::vec4 dim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace colour

namespace anchor = layout::anchor;
using layout::Place;

// The plain forms come from the shared layout; these add a start-inactive switch.
using layout::fill;
using layout::rect;
GO rect(eng::GameObject& parent, const std::string& name, const Place& p, bool active);
// Stretched over the whole parent.
GO fill(eng::GameObject& parent, const std::string& name, bool active);
GO panel(eng::GameObject& parent, const std::string& name, const Place& p, glm::vec4 c,
         float radius = 28.0f, bool blocking = false, bool active = true);
std::shared_ptr<eng::Text> label(eng::GameObject& parent, const std::string& name,
                                 const std::string& text, const Place& p, float fontSize = 48.0f,
                                 glm::vec4 c = colour::white, bool bold = true);
std::shared_ptr<eng::Image> icon(eng::GameObject& parent, const std::string& name,
                                 const std::string& iconName, const Place& p,
                                 glm::vec4 c = colour::white);

struct ButtonLook {
  std::string text;
  std::string iconName;
  glm::vec4 colour = colour::green;
  float fontSize = 50.0f;
  float radius = 36.0f;
};
// A button whose object carries `name` (scenarios click it by name).
std::shared_ptr<eng::Button> button(eng::GameObject& parent, const std::string& name,
                                    const Place& p, const ButtonLook& look,
                                    std::function<void()> onClick);

}  // namespace scenes::gp::hudui
