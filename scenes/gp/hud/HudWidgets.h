#pragma once
// The pieces the level HUD is made of, the widget kit's (scenes/WidgetKit.h) with the HUD's
// palette and look: bright, chunky, flat buttons readable over the 3D view. Rects are placed
// from an anchor of their parent (canvas units of the 1920 x 1080 reference, y growing
// downwards).

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"
#include "scenes/WidgetKit.h"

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

inline const kit::Look look{.panelRadius = 28.0f,
                            .buttonFont = 50.0f,
                            .buttonRadius = 36.0f,
                            .buttonColour = colour::green,
                            .dim = colour::dim};

// Rects, optionally inactive; `fill` stretches over the whole parent.
using kit::fill;
using kit::icon;
using kit::label;
using kit::rect;
// The parts of the screen the banners leave free (see LayoutSafeArea.h).
using layout::safeArea;
using layout::Zone;

inline GO panel(eng::GameObject& parent, const std::string& name, const Place& p, glm::vec4 c,
                float radius = look.panelRadius, bool blocking = false, bool active = true) {
  return kit::panel(parent, name, p, c, radius, blocking, active);
}

using ButtonLook = kit::ButtonLook;
// A button whose object carries `name` (scenarios click it by name).
inline constexpr auto button = &kit::familyButton<look>;

}  // namespace scenes::gp::hudui
