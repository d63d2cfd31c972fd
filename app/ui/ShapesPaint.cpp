#include "app/ui/ShapesPaint.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/common.hpp>

#include "app/ui/Paint.h"
#include "engine/core/Log.h"

namespace app::ui {

namespace {

using Kind = game::VectorShapes::Shape::Kind;

constexpr int kMaxSide = 2048;   // texels; a plan needing more is drawn as shapes
constexpr float kBorder = 2.0f;  // texels of nothing around a plan, for its edges' smoothing
constexpr size_t kKept = 3;      // paintings kept: the small map's, the full map's, one spare

ImVec2 v(glm::vec2 p) { return {p.x, p.y}; }

// Shape units to window pixels: the view's centre at `at`, `view.scale` pixels to the unit.
struct Place {
  glm::vec2 at{0.0f};
  game::VectorShapes::View view;
  glm::vec2 operator()(glm::vec2 p) const { return at + view.toCanvas(p); }
  float scale() const { return view.scale; }
};

void addShapes(ImDrawList* dl, const std::vector<game::VectorShapes::Shape>& shapes,
               const Place& place, std::vector<ImVec2>& pts) {
  for (const auto& s : shapes) {
    if (s.points.empty() || s.colour.a <= 0.0f) continue;
    pts.clear();
    for (glm::vec2 p : s.points) pts.push_back(v(place(p)));
    const ImU32 colour = toColor(s.colour);
    const int n = static_cast<int>(pts.size());
    switch (s.kind) {
      case Kind::Polygon:
        if (n >= 3) dl->AddConvexPolyFilled(pts.data(), n, colour);
        break;
      case Kind::Polyline:
        if (n >= 2) {
          const float w = std::max(1.0f, s.width * place.scale());
          dl->AddPolyline(pts.data(), n, colour, ImDrawFlags_None, w);
          // Round joints, so bends of a thick road do not show notches.
          for (const ImVec2& p : pts) dl->AddCircleFilled(p, w * 0.5f, colour, 12);
        }
        break;
      case Kind::Circle:
        dl->AddCircleFilled(pts[0], std::max(1.0f, s.width * place.scale()), colour, 24);
        break;
    }
  }
}

// The plan's reach in plan units: lines and circles by their half widths and radii.
void bounds(const game::VectorShapes::Plan& plan, glm::vec2& lo, glm::vec2& hi) {
  lo = glm::vec2(std::numeric_limits<float>::max());
  hi = -lo;
  for (const auto& s : plan.shapes) {
    if (s.points.empty() || s.colour.a <= 0.0f) continue;
    const float r = s.kind == Kind::Polygon    ? 0.0f
                    : s.kind == Kind::Polyline ? s.width * 0.5f
                                               : s.width;
    for (glm::vec2 p : s.points) {
      lo = glm::min(lo, p - r);
      hi = glm::max(hi, p + r);
    }
  }
}

ImTextureID textureId(const gl::Texture& t) {
  return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(t.id()));
}

}  // namespace

ShapesPainter::ShapesPainter() = default;
ShapesPainter::~ShapesPainter() = default;

void ShapesPainter::draw(ImDrawList* dl, const game::VectorShapes& shapes, glm::vec2 min,
                         glm::vec2 max, float scale) {
  dl->PushClipRect(v(min), v(max), true);
  if (shapes.plan) drawPlan(dl, shapes, min, max, scale);
  addShapes(dl, shapes.shapes, Place{(min + max) * 0.5f, {{0.0f, 0.0f}, {1.0f, 0.0f}, scale}},
            points_);
  dl->PopClipRect();
}

void ShapesPainter::drawPlan(ImDrawList* dl, const game::VectorShapes& shapes, glm::vec2 min,
                             glm::vec2 max, float scale) {
  const game::VectorShapes::View& view = shapes.view;
  const glm::vec2 centre = (min + max) * 0.5f;
  const float density = view.scale * scale;  // window pixels per plan unit
  const Painted& p = painted(shapes.plan, density, centre - view.centre * density, dl->Flags);
  if (!p.texture) {
    addShapes(dl, shapes.plan->shapes, Place{centre, {view.centre, view.turn, density}}, points_);
    return;
  }
  // A pixel beyond the rect all round, so that the clip alone makes its edge, as it does the
  // shapes'. Texture rows run bottom up, as they were drawn.
  const glm::vec2 corners[4] = {
      min - 1.0f, {max.x + 1.0f, min.y - 1.0f}, max + 1.0f, {min.x - 1.0f, max.y + 1.0f}};
  ImVec2 uv[4];
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 t = (view.toPlan((corners[i] - centre) / scale) - p.origin) * p.density;
    uv[i] = ImVec2(t.x / static_cast<float>(p.size.x), 1.0f - t.y / static_cast<float>(p.size.y));
  }
  dl->AddCallback(UiRenderer::blendPremultiplied, nullptr);
  dl->AddImageQuad(textureId(p.texture), v(corners[0]), v(corners[1]), v(corners[2]), v(corners[3]),
                   uv[0], uv[1], uv[2], uv[3]);
  dl->AddCallback(UiRenderer::blendStraight, nullptr);
}

const ShapesPainter::Painted& ShapesPainter::painted(const std::shared_ptr<const Plan>& plan,
                                                     float density, glm::vec2 zeroAt, int flags) {
  ++uses_;
  std::erase_if(painted_, [](const Painted& p) { return p.plan.expired(); });
  for (Painted& p : painted_)
    if (p.density == density && p.samples == samples_ && p.plan.lock() == plan) {
      p.lastUse = uses_;
      return p;
    }
  if (painted_.size() >= kKept)
    painted_.erase(
        std::min_element(painted_.begin(), painted_.end(),
                         [](const Painted& a, const Painted& b) { return a.lastUse < b.lastUse; }));

  Painted& p = painted_.emplace_back();
  p.plan = plan;
  p.density = density;
  p.samples = samples_;
  p.lastUse = uses_;
  glm::vec2 lo, hi;
  bounds(*plan, lo, hi);
  if (!(lo.x <= hi.x) || !(density > 0.0f) || !std::isfinite(density)) return p;
  const glm::vec2 extent = (hi - lo) * density + 2.0f * kBorder;
  if (!(extent.x <= kMaxSide && extent.y <= kMaxSide)) return p;
  p.size = glm::ivec2(glm::ceil(extent));
  // The texture's corner on a whole pixel of the unturned view.
  const glm::vec2 corner = zeroAt + (lo - kBorder / density) * density;
  p.origin = (corner - glm::fract(corner) - zeroAt) / density;
  p.texture = paint(*plan, p.origin, density, p.size, flags, samples_);
  return p;
}

gl::Texture ShapesPainter::paint(const Plan& plan, glm::vec2 origin, float density, glm::ivec2 size,
                                 int flags, int samples) {
  if (!renderer_ && !rendererFailed_) {
    renderer_ = UiRenderer::create();
    rendererFailed_ = !renderer_;
  }
  if (!renderer_) return {};
  gl::Texture texture = UiRenderer::makeRgbaTexture(size.x, size.y, nullptr);
  // Painted while the frame's draw lists are made, before anything of the frame is drawn:
  // the framebuffer, viewport and clear colour are put back as they were.
  GLint drawn = 0, read = 0, viewport[4] = {0, 0, 0, 0};
  GLfloat clear[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  gl::Framebuffer fbo = gl::makeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, fbo.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Multisampled as the frame is, the edges smooth as the frame's own shapes' do (the texels
  // lie on its pixels, so on the same sample positions). The buffer lives for this painting
  // only; where it cannot be made, the plan is painted without.
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples = std::min(samples, static_cast<int>(maxSamples));
  gl::Framebuffer multi;
  gl::Renderbuffer multiColour;
  if (complete && samples > 1) {
    multiColour = gl::makeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, multiColour.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    multi = gl::makeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, multi.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              multiColour.id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      multi.reset();
      glBindFramebuffer(GL_FRAMEBUFFER, fbo.id());
    }
  }
  if (complete) {
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Drawn over transparent black, the colour comes out multiplied by its alpha.
    ImDrawList list(ImGui::GetDrawListSharedData());
    list._ResetForNewFrame();
    list.Flags = flags;  // smoothed as the frame's own shapes are
    list.PushClipRect(ImVec2(0.0f, 0.0f), v(glm::vec2(size)));
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    addShapes(&list, plan.shapes, Place{{0.0f, 0.0f}, {origin, {1.0f, 0.0f}, density}}, points_);
    ImDrawList* lists[] = {&list};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = ImVec2(0.0f, 0.0f);
    data.DisplaySize = v(glm::vec2(size));
    data.FramebufferScale = ImVec2(1.0f, 1.0f);
    renderer_->render(&data, size);
    if (multi) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, multi.id());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo.id());
      glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    }
    ++paintings_;
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  if (complete) return texture;
  eng::Log::error("The map's plan cannot be painted into a texture here; it is drawn as shapes");
  return {};
}

}  // namespace app::ui
