/*
 * Builds widgets in layers: the shared layout makes the rect, panel and modal put an Image on it,
 * and button and bar are assembled from panels, icons and labels. Functions that make something
 * the caller will change later return the component, the others the object. Nothing is kept here
 * between calls.
 */
#include "scenes/WidgetKit.h"

#include <algorithm>

namespace scenes::kit {

GO canvas(eng::Scene& s, const std::string& name, int sortOrder) {
  auto go = s.CreateObject(name);
  go->AddComponent<eng::Canvas>()->sortOrder = sortOrder;
  go->AddComponent<eng::RectTransform>();
  return go;
}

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

GO panel(eng::GameObject& parent, const std::string& name, const Place& p, glm::vec4 colour,
         float radius, bool blocking, bool active) {
  GO go = rect(parent, name, p, active);
  auto img = go->AddComponent<eng::Image>();
  img->color = colour;
  img->cornerRadius = radius;
  img->raycastTarget = blocking;
  return go;
}

GO modal(eng::GameObject& parent, const std::string& name, const Look& look) {
  GO go = fill(parent, name);
  auto img = go->AddComponent<eng::Image>();
  img->color = look.dim;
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

std::shared_ptr<eng::Button> button(eng::GameObject& parent, const std::string& name,
                                    const Place& p, const Look& look, const ButtonLook& b,
                                    std::function<void()> onClick) {
  // A value set in the ButtonLook wins over the family's look, even if it is zero.
  const float radius = b.radius.value_or(look.buttonRadius);
  GO go = panel(parent, name, p, b.colour.value_or(look.buttonColour), radius);
  // On a 300 x 100 button the highlight is 276 x 40 and its centre lies 22 above the middle, so it
  // covers 42 to 2 units above it.
  if (look.shine)
    panel(*go, "Shine", {{0.0f, -p.size.y * 0.22f}, {p.size.x - 24.0f, p.size.y * 0.4f}},
          {1.0f, 1.0f, 1.0f, 0.18f}, radius * 0.8f);
  const bool hasText = !b.text.empty();
  const float side = std::min(p.size.x, p.size.y);
  // With the default look a 300 x 100 button gets a 55 unit icon beside text and a 62 unit one
  // alone.
  const float iconSize =
      std::min(side * (hasText ? look.iconBesideText : look.iconAlone), look.iconMax);
  if (!b.iconName.empty()) {
    // Offsets count from the button's centre: at width 300, icon 55 and inset 24, x is -98.5,
    // which leaves 24 units between the icon and the left edge.
    const float x = hasText ? -p.size.x * 0.5f + iconSize * 0.5f + look.iconInset : 0.0f;
    icon(*go, "Icon", b.iconName, {{x, 0.0f}, {iconSize, iconSize}}, {1.0f, 1.0f, 1.0f, 1.0f});
  }
  if (hasText) {
    // The label moves right by shift and narrows by twice that, so its right edge stays where it
    // is without an icon.
    const float shift = b.iconName.empty() ? 0.0f : iconSize * 0.5f + look.labelGap;
    label(*go, "Label", b.text,
          {{shift, 0.0f}, {p.size.x - 2.0f * shift - look.labelPad, p.size.y}},
          b.fontSize.value_or(look.buttonFont), {1.0f, 1.0f, 1.0f, 1.0f});
  }
  auto button = go->AddComponent<eng::Button>();
  // An empty function is not registered, as calling one would throw.
  if (onClick) button->addListener(std::move(onClick));
  return button;
}

std::shared_ptr<eng::Image> bar(eng::GameObject& parent, const std::string& name, const Place& p,
                                float amount, glm::vec4 colour) {
  GO back = panel(parent, name, p, {0.0f, 0.0f, 0.0f, 0.25f}, p.size.y * 0.5f);
  auto img = fill(*back, "Fill")->AddComponent<eng::Image>();
  img->color = colour;
  img->cornerRadius = p.size.y * 0.5f;
  // Only the starting amount is clamped; a caller that later sets fillAmount on the returned image
  // must keep to 0..1 itself.
  img->fillAmount = std::clamp(amount, 0.0f, 1.0f);
  return img;
}

}  // namespace scenes::kit
