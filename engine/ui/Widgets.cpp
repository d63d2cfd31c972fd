/*
 * Computes UI rectangles from the object hierarchy and turns pointer events into button clicks and
 * slider values. RectTransform::rect keeps no result: it walks up through the parents on each
 * call, so a moved parent or resized window shows in the next one. Button and Slider remember on
 * press whether they were interactable, and later drags and releases act on that memory. Scripts,
 * the pointer and clickButton meet in Button::Click and Slider::setValue, so the same checks and
 * listeners apply to them.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

// With a 1920x1080 parent, the default anchors and pivot of 0.5 and a sizeDelta of 100 put the
// pivot at (960, 540) and the rect at (910, 490) to (1010, 590). Anchors 0 to 1 with a zero
// sizeDelta give exactly the parent's rect.
UIRectArea RectTransform::rect() const {
  UIRectArea parentRect;
  const GameObject* p = hasGameObject() ? gameObject().parent() : nullptr;
  std::shared_ptr<RectTransform> prt = p ? p->GetComponent<RectTransform>() : nullptr;
  // Only the direct parent is asked. A parent without a RectTransform ends the chain, and the rect
  // is then laid out against the whole canvas, whatever rects lie higher up.
  if (prt) {
    parentRect = prt->rect();
  } else {
    // Used when no canvas is found on the way up: the size a default CanvasScaler gives.
    glm::vec2 size = CanvasScaler{}.canvasSize();
    for (const GameObject* g = hasGameObject() ? &gameObject() : nullptr; g; g = g->parent())
      if (auto c = g->GetComponent<Canvas>()) {
        // The canvas object is the screen: its own anchors and size don't shrink it.
        if (g == &gameObject()) return {{0, 0}, c->size()};
        size = c->size();
        break;
      }
    parentRect = {{0, 0}, size};
  }
  glm::vec2 psize = parentRect.size();
  glm::vec2 amin = parentRect.min + anchorMin * psize;
  glm::vec2 amax = parentRect.min + anchorMax * psize;
  glm::vec2 size = (amax - amin) + sizeDelta;
  glm::vec2 pivotPos = amin + (amax - amin) * pivot + anchoredPosition;
  UIRectArea r;
  r.min = pivotPos - size * pivot;
  r.max = r.min + size;
  return r;
}

void Text::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.field("text", text);
  r.field("fontSize", fontSize);
}

void Image::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.field("fillAmount", fillAmount);
  r.field("icon", icon);
  r.field("iconRotation", iconRotation);
}

bool Button::Click() {
  if (!isActiveAndEnabled() || !interactable) return false;
  // Counted before the handlers run, so a handler that reads clickCount() finds its own click
  // included.
  ++clickCount_;
  auto handlers = onClick;  // a handler may rebind the button
  for (auto& h : handlers)
    guarded("onClick", [&] {
      if (h) h();
    });
  return true;
}

void Button::OnPointerDown(const PointerEventData&) { pressed_ = pressing_ = interactable; }

void Button::OnPointerUp(const PointerEventData& e) {
  // Both flags are cleared before Click, so the handlers already see the button released.
  const bool wasPressing = pressing_;
  pressed_ = pressing_ = false;
  // A button switched off while held takes no click, as the player sees it: nothing to do.
  if (wasPressing && e.inside) (void)Click();
}

void Button::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.field("interactable", interactable);
  // A scripted call clicks as the player would; a button that refuses does nothing.
  r.op("Click", [this] { (void)Click(); });
}

// Listeners run only on a real change, after value_ is stored, so value() is already new inside
// them. The early return also ends the recursion when a listener sets the same value again.
void Slider::setValue(float v) {
  // std::clamp would let a NaN through, and as NaN equals nothing, it would count as a change on
  // every call.
  if (!std::isfinite(v)) v = minValue;
  // std::clamp needs its low bound first; sorting the two allows a reversed slider, such as
  // minValue 10 and maxValue 0.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  // Iterates over a copy, as a listener may add or remove listeners.
  auto handlers = onValueChanged;
  for (auto& h : handlers)
    guarded("onValueChanged", [&] {
      if (h) h(v);
    });
}

void Slider::OnPointerDown(const PointerEventData& e) {
  dragging_ = interactable;
  follow(e);
}

void Slider::follow(const PointerEventData& e) {
  if (!interactable || !hasGameObject()) return;
  auto rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  UIRectArea r = rt->rect();
  float width = r.size().x;
  // Written as a negation so that a NaN width is turned away along with zero and negative ones.
  if (!(width > 0.0f)) return;
  // For a rect from x 100 to 300, a pointer at 150 gives t = 0.25; on a range of 0 to 10 that asks
  // for 2.5, which wholeNumbers rounds to 3. Beyond the ends, t stays at 0 or 1.
  float t = std::clamp((e.position.x - r.min.x) / width, 0.0f, 1.0f);
  setValue(minValue + t * (maxValue - minValue));
}

// Works for reversed ranges too: from 10 down to 0, a value of 7.5 gives -2.5 / -10 = 0.25. An
// empty range gives 0 instead of a division by zero.
float Slider::normalizedValue() const {
  float span = maxValue - minValue;
  return span == 0 ? 0.0f : (value_ - minValue) / span;
}

void Slider::reflect(Reflector& r) {
  Behaviour::reflect(r);
  // A property rather than a plain field, so a scripted write passes through setValue and reaches
  // the listeners.
  r.prop(
      "value", [this] { return Value(double(value_)); },
      [this](const Value& v) { setValue(float(toDouble(v))); });
  r.field("minValue", minValue);
  r.field("maxValue", maxValue);
}

bool clickButton(const std::string& objectName) {
  auto go = GameObject::Find(objectName);
  auto b = go ? go->GetComponent<Button>() : nullptr;
  if (!b) {
    Log::error("No active button named '" + objectName + "'");
    return false;
  }
  if (!b->Click()) {
    Log::error("Button '" + objectName + "' is not interactable");
    return false;
  }
  return true;
}

}  // namespace eng
