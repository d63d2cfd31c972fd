#pragma once
// Draws one frame of the game into the framebuffer bound now: the 3D view of the loaded
// scenes, then the UI canvases, the toast, and the test ads on top. Shared by the window and
// --screenshot, so a screenshot is exactly what the window shows.
//
// The player's graphics quality decides where the 3D view goes: with multisampling it is
// drawn, UI and all, into a multisampled target resolved onto the framebuffer; at a render
// scale below 1 into a smaller target stretched onto it, with the UI drawn over at full size;
// otherwise straight onto the framebuffer.

#include <memory>

#include <glm/vec2.hpp>

#include "app/platform/PlatformEvents.h"
#include "app/render/RenderFrame.h"
#include "app/render/RenderTarget.h"
#include "app/render/Renderer.h"
#include "app/render/UiContext.h"
#include "app/ui/AdOverlay.h"
#include "app/ui/CanvasPainter.h"

namespace eng {
class Runtime;
}

namespace app {

class FramePresenter {
 public:
  // Null, with an error line, when the renderer or the UI pass cannot be set up. The GL
  // context must be current for the presenter's whole life. `faces`: made before the GL
  // context so that they bake while it comes up; the default fonts when null.
  static std::unique_ptr<FramePresenter> create(std::unique_ptr<UiFonts> faces = nullptr);

  // Call setSurfaceSize(size) before the game's frame, so layout and pointer agree with
  // what is drawn.
  RenderStats present(eng::Runtime& rt, glm::ivec2 size, const PlatformEvents& events,
                      float realDt);

  // Does a little of what the first frames were spared (a shader's compile), for a frame
  // with time to spare; false when nothing is left.
  bool warmUp();

  ui::AdOverlay& ads() { return *ads_; }
  UiContext& uiContext() { return *ui_; }

 private:
  FramePresenter() = default;
  void applyQuality(eng::Runtime& rt, glm::ivec2 size);
  // Null when the quality draws straight onto the framebuffer (or the target cannot be made).
  RenderTarget* sceneTarget(glm::ivec2 size, int samples);
  void drawCanvases(eng::Runtime& rt, glm::ivec2 size);

  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<RenderTarget> scene_;
  glm::ivec2 sceneSize_{0, 0};
  int sceneSamples_ = -1;
  std::unique_ptr<UiContext> ui_;
  std::unique_ptr<ui::CanvasPainter> canvases_;
  std::unique_ptr<ui::AdOverlay> ads_;
  bool warnedFull_ = false;
};

}  // namespace app
