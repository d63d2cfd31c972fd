#pragma once
// A loaded scene with an event system and one canvas at the reference resolution, and a
// finger to press, move and lift on it (window pixels; one pixel per canvas unit until a
// test sets a window size).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Widgets.h"

namespace test {

// Reads an input axis where gameplay reads it: after every Update of the frame.
class AxisProbe : public eng::Behaviour {
 public:
  explicit AxisProbe(std::string axis) : axis_(std::move(axis)) {}
  void LateUpdate() override { last = eng::Runtime::current().input().getAxis(axis_); }
  float last = 0.0f;

 private:
  std::string axis_;
};

class UiScene : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
    rt.scenes().setBuildList({{"ui", [](eng::Scene&) {}}});
    rt.scenes().loadNow(0);
    events = scene().CreateObject("EventSystem")->AddComponent<eng::UIEventSystem>();
    canvasObj = scene().CreateObject("Canvas");
    canvas = canvasObj->AddComponent<eng::Canvas>();
    canvasObj->AddComponent<eng::RectTransform>();
    frame();
  }

  eng::Scene& scene() { return rt.scenes().activeScene(); }

  // An element covering `r` (canvas units) of its parent, the canvas by default.
  std::shared_ptr<eng::GameObject> element(const std::string& name, eng::UIRectArea r,
                                           eng::GameObject* parent = nullptr) {
    auto go = scene().CreateObject(name, parent ? parent : canvasObj.get());
    auto rect = go->AddComponent<eng::RectTransform>();
    rect->setAnchors({0, 0}, {0, 0});
    rect->pivot = {0, 0};
    rect->anchoredPosition = r.min;
    rect->sizeDelta = r.size();
    return go;
  }
  template <class T>
  std::shared_ptr<T> add(const std::string& name, eng::UIRectArea r,
                         eng::GameObject* parent = nullptr) {
    return element(name, r, parent)->AddComponent<T>();
  }

  void frame() { rt.frame(1.0 / 60.0); }
  void press(glm::vec2 p) {
    rt.input().setPointer(p, true);
    frame();
  }
  void moveTo(glm::vec2 p) { press(p); }
  void release(glm::vec2 p) {
    rt.input().setPointer(p, false);
    frame();
  }
  void tap(glm::vec2 p) {
    press(p);
    release(p);
  }

  eng::Runtime rt;
  std::shared_ptr<eng::UIEventSystem> events;
  std::shared_ptr<eng::GameObject> canvasObj;
  std::shared_ptr<eng::Canvas> canvas;
};

}  // namespace test
