/*
 * Makes the basic HUD pieces: bare rects, filling rects, coloured panels, texts, icons and
 * buttons. Panels, labels, icons and buttons all start from rect(), then add and set their
 * component. A button is composed further, with an icon and a label as children of its face.
 */
#include "scenes/gp/hud/HudWidgets.h"

#include <algorithm>

namespace scenes::gp::hudui {

GO rect(eng::GameObject& parent, const std::string& name, const Place& p, bool active) {
  GO go = layout::rect(parent, name, p);
  if (!active) go->SetActive(false);
  return go;
}

GO fill(eng::GameObject& parent, const std::string& name, bool active) {
  GO go = layout::fill(parent, name);
  if (!active) go->SetActive(false);
  return go;
}

GO panel(eng::GameObject& parent, const std::string& name, const Place& p, glm::vec4 c,
         float radius, bool blocking, bool active) {
  GO go = rect(parent, name, p, active);
  auto img = go->AddComponent<eng::Image>();
  img->color = c;
  img->cornerRadius = radius;
  img->raycastTarget = blocking;
  return go;
}

std::shared_ptr<eng::Text> label(eng::GameObject& parent, const std::string& name,
                                 const std::string& text, const Place& p, float fontSize,
                                 glm::vec4 c, bool bold) {
  GO go = rect(parent, name, p);
  auto t = go->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = c;
  t->bold = bold;
  return t;
}

std::shared_ptr<eng::Image> icon(eng::GameObject& parent, const std::string& name,
                                 const std::string& iconName, const Place& p, glm::vec4 c) {
  GO go = rect(parent, name, p);
  auto img = go->AddComponent<eng::Image>();
  img->icon = iconName;
  img->color = c;
  return img;
}

// With both icon and text, the icon sits at the left and the label moves right to make room. For a
// 280 x 120 button the icon is 120 * 0.55 = 66 wide, centred at -140 + 33 + 24 = -83.
std::shared_ptr<eng::Button> button(eng::GameObject& parent, const std::string& name,
                                    const Place& p, const ButtonLook& look,
                                    std::function<void()> onClick) {
  GO go = rect(parent, name, p);
  auto face = go->AddComponent<eng::Image>();
  face->color = look.colour;
  face->cornerRadius = look.radius;
  auto b = go->AddComponent<eng::Button>();
  // An empty std::function is not registered, since calling one would throw.
  if (onClick) b->addListener(std::move(onClick));
  const bool hasText = !look.text.empty();
  if (!look.iconName.empty()) {
    const float s = std::min(p.size.x, p.size.y) * (hasText ? 0.55f : 0.62f);
    const glm::vec2 at =
        hasText ? glm::vec2(-p.size.x * 0.5f + s * 0.5f + 24.0f, 0.0f) : glm::vec2(0.0f);
    icon(*go, "Icon", look.iconName, {at, {s, s}});
  }
  if (hasText) {
    // Moving the label right by `left` also moves its right edge, so twice that is taken off the
    // width. At 280 x 120, left is 36 and the width 188, which ends 10 units inside the button.
    const float left = look.iconName.empty() ? 0.0f : std::min(p.size.x, p.size.y) * 0.3f;
    label(*go, "Label", look.text, {{left, 0.0f}, {p.size.x - 2.0f * left - 20.0f, p.size.y}},
          look.fontSize);
  }
  return b;
}

}  // namespace scenes::gp::hudui
