#pragma once
// A small sunny farm to look at the renderer with: ground, road, a red milk truck made of
// boxes, trees, a barn, hay, fences, a route arrow, a checkpoint ring, hills and clouds,
// plus a game-style UI drawn with ImGui. Used by the tests and the render_demo tool.

#include <functional>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/platform/Window.h"
#include "app/render/ImageRgba.h"
#include "app/render/RenderFrame.h"
#include "app/render/RenderTarget.h"
#include "app/render/Renderer.h"
#include "app/render/UiContext.h"

namespace demo {

struct DemoOptions {
  app::ShadowMode shadows = app::ShadowMode::Soft;
  float arrowScroll = 0.0f;  // the arrow's texture offset along u
};

app::RenderFrame buildDemoFrame(const DemoOptions& options = {});

// A ground point inside the shadow of a tree's crown in the demo frame.
glm::vec3 demoShadowProbe();
// A ground point in open sunlight.
glm::vec3 demoGroundProbe();

// `count` items over a field in view, cycling through five meshes and two materials.
app::RenderFrame buildBusyFarm(int count);

// The demo's UI: coins, level banner, pause and a big Play button. Returns true on the frame
// the Play button is clicked. Call between UiContext::beginFrame and endFrame.
bool drawDemoUi(app::UiContext& ui);

// Everything needed to draw offscreen: a hidden window for the GL context, the renderer and
// the UI pass.
class DemoRig {
 public:
  // Null, with the reason in the log, when no GL ES 3.0 context can be had here.
  static std::unique_ptr<DemoRig> open();

  using UiDraw = std::function<void(app::UiContext&)>;
  // Renders the frame (and the UI, when given) into an offscreen target of `size` pixels and
  // reads it back. Stats of the scene and UI passes go to `stats` when given.
  app::ImageRgba render(const app::RenderFrame& frame, glm::ivec2 size, const UiDraw& ui = {},
                        app::RenderStats* stats = nullptr);

  app::Renderer& renderer() { return *renderer_; }
  app::UiContext& ui() { return *ui_; }

 private:
  std::unique_ptr<app::Window> window_;
  std::unique_ptr<app::Renderer> renderer_;
  std::unique_ptr<app::UiContext> ui_;
  std::unique_ptr<app::RenderTarget> target_;
};

}  // namespace demo
