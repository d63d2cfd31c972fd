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

std::unique_ptr<FramePresenter> FramePresenter::create(std::unique_ptr<UiFonts> faces) {
  std::unique_ptr<FramePresenter> p(new FramePresenter());
  p->renderer_ = Renderer::create();
  p->ui_ = UiContext::create(faces ? std::move(faces) : std::make_unique<UiFonts>());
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

bool FramePresenter::warmUp() { return renderer_->warmUp(); }

namespace {

// True when a draw list begins with an opaque rectangle of one colour over the whole surface
// (a screen's backdrop): nothing drawn before it can be seen.
bool coversSurface(const ImDrawList& list, ImVec2 surface) {
  if (list.CmdBuffer.Size == 0 || list.VtxBuffer.Size < 4 || list.IdxBuffer.Size < 6) return false;
  const ImDrawCmd& cmd = list.CmdBuffer[0];
  if (cmd.UserCallback || cmd.ElemCount < 6 || cmd.IdxOffset != 0 || cmd.VtxOffset != 0 ||
      cmd.TextureId != ImGui::GetIO().Fonts->TexID)
    return false;
  if (cmd.ClipRect.x > 0.0f || cmd.ClipRect.y > 0.0f || cmd.ClipRect.z < surface.x ||
      cmd.ClipRect.w < surface.y)
    return false;
  // Two triangles over four corners, as a filled rectangle is laid down.
  const ImDrawIdx* idx = list.IdxBuffer.Data;
  const ImDrawIdx quad[6] = {0, 1, 2, 0, 2, 3};
  if (!std::equal(quad, quad + 6, idx)) return false;
  const ImDrawVert* v = list.VtxBuffer.Data;
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  for (int i = 0; i < 4; ++i)
    if ((v[i].col >> IM_COL32_A_SHIFT & 0xFF) != 0xFF || v[i].uv.x != white.x ||
        v[i].uv.y != white.y)
      return false;
  const ImVec2 lo = v[0].pos, hi = v[2].pos;
  return v[1].pos.x == hi.x && v[1].pos.y == lo.y && v[3].pos.x == lo.x && v[3].pos.y == hi.y &&
         lo.x <= 0.0f && lo.y <= 0.0f && hi.x >= surface.x && hi.y >= surface.y;
}

}  // namespace

RenderStats FramePresenter::present(eng::Runtime& rt, glm::ivec2 size, const PlatformEvents& events,
                                    float realDt) {
  applyQuality(rt, size);
  // The UI is drawn over the 3D view into its target, multisampled as the quality says.
  canvases_->setSamples(renderer_->quality().msaaSamples);
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  const auto out = static_cast<GLuint>(bound);

  // The UI is laid out first: where it covers the surface (the splash, the menus), the 3D
  // view under it is not drawn at all. A full-screen ad is opaque from edge to edge, so
  // under it neither the view nor the canvases are.
  ui_->beginFrame(events, size, realDt);
  const bool underAd = ui::AdOverlay::coversScreen();
  const ImVec2 whole(static_cast<float>(size.x), static_cast<float>(size.y));
  // A draw list of its own per canvas, in draw order: a list holds at most 65536 vertices
  // and outlined text is vertex-hungry. The windows take no input and are never raised,
  // so they stay stacked in the order they were first made, which is index order.
  const auto canvases =
      underAd ? std::vector<std::shared_ptr<eng::Canvas>>{} : ui::CanvasPainter::shown(rt);
  bool hidden = underAd;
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
    if (i == 0) hidden = coversSurface(*list, whole);
    if (list->VtxBuffer.Size > 60000 && !warnedFull_) {
      warnedFull_ = true;
      eng::Log::error("UI canvas " + canvases[i]->gameObject().path() + " needs " +
                      std::to_string(list->VtxBuffer.Size) +
                      " vertices; past 65536 it cannot be drawn whole");
    }
    ImGui::End();
  }
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  const ui::FontSource fonts = [this](float pixels, bool bold) {
    return ui_->font(pixels, bold ? FontStyle::Bold : FontStyle::Regular);
  };
  const glm::vec2 display(size);
  if (!underAd) ui::drawToast(dl, fonts, display, display.y / 1080.0f, rt.time().unscaledTime);
  ads_->draw(dl, display);

  RenderStats stats;
  RenderTarget* scene = nullptr;
  bool scaled = false;
  if (hidden) {
    // Cleared all the same: a tiled GPU then need not load the last frame's pixels.
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    const RenderQuality& q = renderer_->quality();
    const glm::ivec2 sceneSize =
        glm::max(glm::ivec2(glm::round(glm::vec2(size) * viewScale(q, size))), glm::ivec2(1));
    const RenderFrame frame = collectFrame(rt);
    // A frame of sky and UI alone has no edges worth the samples or the smaller target.
    const bool has3D = !frame.items.empty();
    scaled = has3D && sceneSize != size;
    scene =
        has3D && (q.msaaSamples > 1 || scaled) ? sceneTarget(sceneSize, q.msaaSamples) : nullptr;
    if (scene) scene->bind();
    stats = renderer_->render(frame, scene ? sceneSize : size);
    if (scene && scaled) scene->blitTo(out, size);
  }
  stats += ui_->endFrame();
  if (scene && !scaled) scene->blitTo(out, size);
  return stats;
}

}  // namespace app
