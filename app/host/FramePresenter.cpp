#include "app/host/FramePresenter.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "app/host/QualityProfile.h"
#include "app/host/SceneDrawer.h"
#include "app/ui/ToastPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Widgets.h"

namespace app {

std::unique_ptr<FramePresenter> FramePresenter::create() {
  std::unique_ptr<FramePresenter> p(new FramePresenter());
  p->renderer_ = Renderer::create();
  p->ui_ = UiContext::create();
  if (!p->renderer_ || !p->ui_) {
    eng::Log::error("The game cannot draw here: the renderer or the UI pass failed to start");
    return nullptr;
  }
  UiContext* ui = p->ui_.get();
  ui::FontSource fonts = [ui](float pixels, bool bold) {
    return ui->font(pixels, bold ? FontStyle::Bold : FontStyle::Regular);
  };
  p->canvases_ = std::make_unique<ui::CanvasPainter>(fonts);
  p->ads_ = std::make_unique<ui::AdOverlay>(fonts);
  return p;
}

void FramePresenter::applyQuality(eng::Runtime& rt, glm::ivec2 size) {
  if (auto* prefs = rt.findService<eng::Prefs>())
    renderer_->setQuality(renderQualityFor(game::graphicsQuality(*prefs, rt.device(), size)));
}

RenderTarget* FramePresenter::sceneTarget(glm::ivec2 size, int samples) {
  if (size != sceneSize_ || samples != sceneSamples_) {
    sceneSize_ = size;
    sceneSamples_ = samples;
    scene_.reset();  // the old one's memory goes first
    scene_ = RenderTarget::create(size, samples);
  }
  return scene_.get();
}

void FramePresenter::drawCanvases(eng::Runtime& rt, glm::ivec2 size) {
  const ImVec2 whole(static_cast<float>(size.x), static_cast<float>(size.y));
  // A draw list of its own per canvas, in draw order: a list holds at most 65536 vertices
  // and outlined text is vertex-hungry. The windows take no input and are never raised,
  // so they stay stacked in the order they were first made, which is index order.
  const auto canvases = ui::CanvasPainter::shown(rt);
  for (size_t i = 0; i < canvases.size(); ++i) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(whole);
    const std::string name = "##canvas" + std::to_string(i);
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoNav);
    ImDrawList* list = ImGui::GetWindowDrawList();
    // A window clips inside its padding; a canvas covers the whole surface.
    list->PushClipRect(ImVec2(0, 0), whole, false);
    canvases_->drawCanvas(list, *canvases[i]);
    list->PopClipRect();
    if (list->VtxBuffer.Size > 60000 && !warnedFull_) {
      warnedFull_ = true;
      eng::Log::error("UI canvas " + canvases[i]->gameObject().path() + " needs " +
                      std::to_string(list->VtxBuffer.Size) +
                      " vertices; past 65536 it cannot be drawn whole");
    }
    ImGui::End();
  }
}

RenderStats FramePresenter::present(eng::Runtime& rt, glm::ivec2 size, const PlatformEvents& events,
                                    float realDt) {
  applyQuality(rt, size);
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  const auto out = static_cast<GLuint>(bound);
  const RenderQuality& q = renderer_->quality();
  const glm::ivec2 sceneSize =
      glm::max(glm::ivec2(glm::round(glm::vec2(size) * std::clamp(q.renderScale, 0.25f, 1.0f))),
               glm::ivec2(1));
  // A full-screen ad is opaque from edge to edge: nothing under it is worth drawing.
  const bool underAd = ui::AdOverlay::coversScreen();
  const RenderFrame frame = underAd ? RenderFrame{} : collectFrame(rt);
  // A frame of sky and UI alone (the splash) has no edges worth the samples or the smaller
  // target, and the first frame comes sooner without making them.
  const bool has3D = !frame.items.empty();
  const bool scaled = has3D && sceneSize != size;
  RenderTarget* scene =
      has3D && (q.msaaSamples > 1 || scaled) ? sceneTarget(sceneSize, q.msaaSamples) : nullptr;
  if (scene) scene->bind();
  RenderStats stats = underAd ? RenderStats{} : renderer_->render(frame, scene ? sceneSize : size);
  if (scene && scaled) scene->blitTo(out, size);
  ui_->beginFrame(events, size, realDt);
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  const glm::vec2 display(size);
  if (!underAd) {
    drawCanvases(rt, size);
    const ui::FontSource fonts = [this](float pixels, bool bold) {
      return ui_->font(pixels, bold ? FontStyle::Bold : FontStyle::Regular);
    };
    ui::drawToast(dl, fonts, display, display.y / 1080.0f, rt.time().unscaledTime);
  }
  ads_->draw(dl, display);
  stats += ui_->endFrame();
  if (scene && !scaled) scene->blitTo(out, size);
  return stats;
}

}  // namespace app
