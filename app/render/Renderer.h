#pragma once
// Draws a RenderFrame with OpenGL ES 3.0: shadow map, opaque batches, sky, blended batches.
// Every batch is one instanced draw, so the draw count follows the number of distinct
// (material, mesh) pairs in view, not the number of items.

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "app/render/Batcher.h"
#include "app/render/GlObjects.h"
#include "app/render/MeshLibrary.h"
#include "app/render/RenderFrame.h"
#include "app/render/RenderQuality.h"
#include "app/render/SceneShaders.h"
#include "app/render/ShaderProgram.h"

namespace app {

class Renderer {
 public:
  // Null, with an error line, when the sky's shader fails to build. The other programs are
  // compiled when first drawn with (one that fails is logged and its batches are left out;
  // a shadowed lit variant that fails leaves those frames lit without shadows), or sooner by
  // warmUp(). The GL context must be current for the renderer's whole life.
  static std::unique_ptr<Renderer> create(int shadowMapSize = 2048);
  ~Renderer();

  // Compiles one program not compiled yet (or makes the arrow texture), so that a frame with
  // time to spare takes the cost off the first frame that needs it; false when none is left.
  bool warmUp();

  // Draws into the framebuffer bound now, over a viewport of `size` pixels.
  RenderStats render(const RenderFrame& frame, glm::ivec2 size);
  const RenderStats& lastStats() const { return stats_; }
  // The shadow map is made when a frame first casts shadows, at the size asked then.
  int shadowMapSize() const { return shadowSize_; }

  // Shadow filtering and map size, draw distance and the sky pass of the next frames; the
  // multisampling and render scale are the caller's framebuffer.
  void setQuality(const RenderQuality& q);
  const RenderQuality& quality() const { return quality_; }

 private:
  Renderer() = default;
  class LazyProgram;
  struct Programs;
  static constexpr size_t kLitVariants = static_cast<size_t>(shaders::LitShadows::Count);
  [[nodiscard]] bool init(int shadowMapSize);
  [[nodiscard]] bool ensureShadowMap();
  void ensureArrowTexture();  // made on the first frame with arrows, or by warmUp()
  // True when the map already holds what this frame's casters would draw.
  bool shadowMapHolds(const Batcher& batches, const glm::mat4& lightViewProj);
  void drawShadowPass(const Batcher& batches, const glm::mat4& lightViewProj);
  void drawBatches(const std::vector<Batch>& batches, RenderStats& stats);
  void drawSky(const RenderFrame& frame, const glm::mat4& viewProj, RenderStats& stats);

  std::unique_ptr<Programs> programs_;
  gl::Buffer instanceBuffer_;
  std::optional<MeshLibrary> meshes_;
  gl::Texture arrowTexture_;
  gl::Texture shadowMap_;
  gl::Framebuffer shadowFbo_;
  gl::Sampler hardSampler_, softSampler_;
  gl::VertexArray emptyVao_;
  int shadowSize_ = 0;
  int maxTextureSize_ = 0;
  bool shadowMapFailed_ = false;
  // What the shadow map was last drawn from (the light's view, each caster's mesh and place),
  // and this frame's: a scene standing still keeps its map. Empty: the map holds nothing yet.
  std::vector<float> shadowDrawnFrom_, shadowNow_;
  RenderQuality quality_;
  shaders::LitShadows litShadows_ = shaders::LitShadows::None;  // this frame's lit variant
  Batcher batcher_;
  RenderStats stats_;
};

}  // namespace app
