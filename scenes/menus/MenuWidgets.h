#pragma once
// The look of the menu screens, in one place: a bright palette, and the widget kit's pieces
// (scenes/WidgetKit.h) with the menus' radii, font sizes and glossy buttons. Positions are
// canvas units of the 1920 x 1080 reference, measured from an anchor point of the parent
// (centre by default; y grows downwards).

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "scenes/WidgetKit.h"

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

// Round and chunky, each button with a highlight over its upper half.
inline const kit::Look look{.panelRadius = 32.0f,
                            .buttonFont = 56.0f,
                            .buttonRadius = 40.0f,
                            .buttonColour = colour::green,
                            .dim = colour::dim,
                            .shine = true,
                            .iconBesideText = 0.62f,
                            .iconAlone = 0.62f,
                            .iconMax = 110.0f,
                            .iconInset = 28.0f,
                            .labelGap = 8.0f,
                            .labelPad = 24.0f};

using kit::bar;
using kit::canvas;
using kit::fill;
using kit::icon;
using kit::label;
using kit::rect;
// The parts of the screen the banners leave free (see LayoutSafeArea.h).
using layout::safeArea;
using layout::Zone;

inline std::shared_ptr<eng::GameObject> panel(eng::GameObject& parent, const std::string& name,
                                              const Place& p, glm::vec4 c,
                                              float radius = look.panelRadius,
                                              bool blocking = false) {
  return kit::panel(parent, name, p, c, radius, blocking);
}
inline std::shared_ptr<eng::GameObject> modal(eng::GameObject& parent, const std::string& name) {
  return kit::modal(parent, name, look);
}

using ButtonLook = kit::ButtonLook;
inline constexpr auto button = &kit::familyButton<look>;

}  // namespace scenes::ui
