/*
 * Makes the pieces of a menu screen as child objects: a rect under the parent, plus the component
 * that draws it. canvas gives the root to hang them from, and button and bar are put together from
 * the simpler pieces. What comes back is the object or component a caller is likely to change
 * later, such as the fill image of a bar.
 */
#include "scenes/menus/MenuWidgets.h"

#include <algorithm>

namespace scenes::ui {

std::shared_ptr<eng::GameObject> canvas(eng::Scene& s, const std::string& name, int sortOrder) {
  auto go = s.CreateObject(name);
  go->AddComponent<eng::Canvas>()->sortOrder = sortOrder;
  go->AddComponent<eng::RectTransform>();
  return go;
}

std::shared_ptr<eng::GameObject> panel(eng::GameObject& parent, const std::string& name,
                                       const Place& p, glm::vec4 colour, float radius,
                                       bool blocking) {
  auto go = rect(parent, name, p);
  auto img = go->AddComponent<eng::Image>();
  img->color = colour;
  img->cornerRadius = radius;
  img->raycastTarget = blocking;
  return go;
}

// Covers the whole parent, square corners included, and takes the pointer there, so the controls
// behind cannot be pressed while it is active.
std::shared_ptr<eng::GameObject> modal(eng::GameObject& parent, const std::string& name) {
  auto go = fill(parent, name);
  auto img = go->AddComponent<eng::Image>();
  img->color = colour::dim;
  img->cornerRadius = 0.0f;
  img->raycastTarget = true;
  return go;
}

std::shared_ptr<eng::Text> label(eng::GameObject& parent, const std::string& name,
                                 const std::string& text, const Place& p, float fontSize,
                                 glm::vec4 colour, bool bold) {
  auto t = rect(parent, name, p)->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = colour;
  t->bold = bold;
  return t;
}

std::shared_ptr<eng::Image> icon(eng::GameObject& parent, const std::string& name,
                                 const std::string& iconName, const Place& p, glm::vec4 colour) {
  auto img = rect(parent, name, p)->AddComponent<eng::Image>();
  img->icon = iconName;
  img->color = colour;
  img->cornerRadius = 0.0f;
  return img;
}

// The panel is the button itself; shine, icon and label are its children. An empty icon name or
// text leaves that part out.
std::shared_ptr<eng::Button> button(eng::GameObject& parent, const std::string& name,
                                    const Place& p, const ButtonLook& look,
                                    std::function<void()> onClick) {
  auto go = panel(parent, name, p, look.colour, look.radius);
  // A soft highlight over the upper half makes the button look pressable.
  auto shine = panel(*go, "Shine", {{0.0f, -p.size.y * 0.22f}, {p.size.x - 24.0f, p.size.y * 0.4f}},
                     {1.0f, 1.0f, 1.0f, 0.18f}, look.radius * 0.8f);
  (void)shine;
  // Follows the button's height up to a cap: 150 high gives 93, and from about 178 the icon stays
  // at 110.
  const float iconSize = std::min(p.size.y * 0.62f, 110.0f);
  if (!look.iconName.empty()) {
    // Alone, the icon is centred. Beside text it starts 28 from the left edge: on a 720 x 150
    // button its centre is at -360 + 46.5 + 28 = -285.5.
    const float x = look.text.empty() ? 0.0f : -p.size.x * 0.5f + iconSize * 0.5f + 28.0f;
    icon(*go, "Icon", look.iconName, {{x, 0.0f}, {iconSize, iconSize}});
  }
  if (!look.text.empty()) {
    // Shifting the label right and narrowing it by twice the shift keeps it off the icon. On the
    // same button the shift is 54.5 and the width 587, so the label starts at -239, just where the
    // icon ends.
    const float shift = look.iconName.empty() ? 0.0f : iconSize * 0.5f + 8.0f;
    label(*go, "Label", look.text, {{shift, 0.0f}, {p.size.x - 2.0f * shift - 24.0f, p.size.y}},
          look.fontSize);
  }
  auto b = go->AddComponent<eng::Button>();
  if (onClick) b->addListener(std::move(onClick));
  return b;
}

// Returns the fill and not the track, so the caller can move the bar later through fillAmount. A
// radius of half the height rounds the ends.
std::shared_ptr<eng::Image> bar(eng::GameObject& parent, const std::string& name, const Place& p,
                                float amount, glm::vec4 colour) {
  auto back = panel(parent, name, p, {0.0f, 0.0f, 0.0f, 0.25f}, p.size.y * 0.5f);
  auto fillObj = fill(*back, "Fill");
  auto img = fillObj->AddComponent<eng::Image>();
  img->color = colour;
  img->cornerRadius = p.size.y * 0.5f;
  // Only this first amount is clamped; later writes to the returned image are the caller's to keep
  // within 0 to 1.
  img->fillAmount = std::clamp(amount, 0.0f, 1.0f);
  return img;
}

}  // namespace scenes::ui
