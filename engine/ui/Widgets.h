#pragma once
// The retained UI model: canvases of rects laid out in a reference resolution, with texts,
// images, buttons and sliders. The app draws it through ImGui; UIEventSystem turns the
// pointer into presses, clicks and drags; tests click by name.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIRectArea.h"

namespace eng {

// A root of UI. Everything under it with a RectTransform is laid out in canvas units: the
// reference resolution matched to the window's height (CanvasScaler). Canvases draw and
// take the pointer by sortOrder, higher on top; the canvas object itself spans the canvas.
class Canvas : public Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  int sortOrder = 0;

  CanvasScaler scaler() const { return {referenceResolution, UIScreen::windowSize()}; }
  glm::vec2 size() const { return scaler().canvasSize(); }  // canvas units, whole window
};

// Anchors and size relative to the parent rect, as in common UI toolkits: anchors in
// [0,1] of the parent (y down), position of the pivot relative to the anchors, size.
class RectTransform : public Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  void setAnchors(glm::vec2 mn, glm::vec2 mx) {
    anchorMin = mn;
    anchorMax = mx;
  }
  // Rect in canvas units, from the parents' rects up to the canvas.
  UIRectArea rect() const;
};

enum class TextAlign { Left, Center, Right };

class Text : public Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  std::string text;
  float fontSize = 40.0f;  // canvas units
  glm::vec4 color{1.0f};
  TextAlign alignment = TextAlign::Center;
  bool bold = false;
  bool outline = true;  // a dark outline keeps text readable over the 3D view
  void reflect(Reflector& r) override;
};

class Image : public Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  glm::vec4 color{1.0f};
  float fillAmount = 1.0f;  // 0..1, horizontal fill from the left
  float cornerRadius = 16.0f;
  std::string icon;            // a named vector icon the app draws ("lock", "coin", "star"...)
  float iconRotation = 0.0f;   // degrees clockwise about the rect's centre (a turned wheel)
  bool raycastTarget = false;  // blocks clicks to what lies below
  void reflect(Reflector& r) override;
};

// Clicked by a press and a release both on the button, as on a phone: sliding off lets it go
// (no click if the finger lifts there), sliding back on presses it again.
class Button : public Behaviour, public PointerHandler {
 public:
  unsigned frameHooks() const override { return 0; }
  bool interactable = true;
  // Handlers run in order; an exception in one is contained like a hook's.
  std::vector<std::function<void()>> onClick;
  void addListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
  // Click as the player would: only when active, enabled and interactable.
  [[nodiscard]] bool Click();
  // How many clicks went through, for tools that check a press landed.
  int clickCount() const { return clickCount_; }
  bool pressed() const { return pressed_; }  // held down by the pointer now, for drawing
  void reflect(Reflector& r) override;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerDrag(const PointerEventData& e) override { pressed_ = pressing_ && e.inside; }
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override { pressed_ = pressing_ = false; }

 private:
  int clickCount_ = 0;
  bool pressed_ = false;
  bool pressing_ = false;  // the press began on it while interactable
};

// A horizontal slider, minimum at the left. Pressing sets the value under the pointer and
// dragging follows it, while interactable.
class Slider : public Behaviour, public PointerHandler {
 public:
  unsigned frameHooks() const override { return 0; }
  float minValue = 0.0f, maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);  // clamped to the range (rounded with wholeNumbers)
  float normalizedValue() const;
  void reflect(Reflector& r) override;

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerDrag(const PointerEventData& e) override {
    if (dragging_) follow(e);
  }
  void OnPointerUp(const PointerEventData&) override { dragging_ = false; }
  void OnDisable() override { dragging_ = false; }

 private:
  void follow(const PointerEventData& e);
  float value_ = 0.0f;
  bool dragging_ = false;
};

// Clicks a button found by object name among the active objects (tests, scenarios).
// Returns false with an error line when there is no such active, interactable button.
[[nodiscard]] bool clickButton(const std::string& objectName);

}  // namespace eng
