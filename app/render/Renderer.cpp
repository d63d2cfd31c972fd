#include "app/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "app/render/ArrowTexture.h"
#include "app/render/MipChain.h"
#include "app/render/SceneShaders.h"
#include "app/render/ViewMath.h"
#include "engine/core/Log.h"

namespace app {
namespace {

constexpr GLint kArrowUnit = 1;
constexpr GLint kShadowUnit = 2;

void setMat4(const ShaderProgram& p, const char* name, const glm::mat4& m) {
  glUniformMatrix4fv(p.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void setVec3(const ShaderProgram& p, const char* name, const glm::vec3& v) {
  glUniform3fv(p.uniform(name), 1, glm::value_ptr(v));
}

gl::Sampler shadowSampler(GLenum filter) {
  gl::Sampler s = gl::makeSampler();
  glSamplerParameteri(s.id(), GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
  glSamplerParameteri(s.id(), GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
  glSamplerParameteri(s.id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(s.id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(s.id(), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glSamplerParameteri(s.id(), GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  return s;
}

}  // namespace

struct Renderer::Programs {
  // Lit programs by the shadow filter they read with, built on first use.
  std::array<std::optional<ShaderProgram>, kLitVariants> lit;
  ShaderProgram unlit, arrow, water, shadow, sky;
};

std::unique_ptr<Renderer> Renderer::create(int shadowMapSize) {
  std::unique_ptr<Renderer> r(new Renderer());
  if (!r->init(shadowMapSize)) return nullptr;
  return r;
}

Renderer::~Renderer() = default;

bool Renderer::init(int shadowMapSize) {
  auto unlit = ShaderProgram::build("unlit", shaders::kInstancedVertex, shaders::kUnlitFragment);
  auto arrow = ShaderProgram::build("arrow", shaders::kInstancedVertex, shaders::kArrowFragment);
  auto water = ShaderProgram::build("water", shaders::kInstancedVertex, shaders::kWaterFragment);
  auto shadow = ShaderProgram::build("shadow", shaders::kShadowVertex, shaders::kShadowFragment);
  auto sky = ShaderProgram::build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
  if (!unlit || !arrow || !water || !shadow || !sky) return false;
  programs_ = std::make_unique<Programs>(Programs{{},
                                                  std::move(*unlit),
                                                  std::move(*arrow),
                                                  std::move(*water),
                                                  std::move(*shadow),
                                                  std::move(*sky)});
  // The shadowless lit program is the one every other falls back to.
  if (!litProgram(shaders::LitShadows::None)) return false;

  instanceBuffer_ = gl::makeBuffer();
  meshes_.emplace(instanceBuffer_.id());
  emptyVao_ = gl::makeVertexArray();

  arrowTexture_ = gl::makeTexture();
  glBindTexture(GL_TEXTURE_2D, arrowTexture_.id());
  uploadWithMipmaps(makeArrowTexture(128));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  quality_.shadowMapSize = shadowMapSize;
  shadowSize_ = std::clamp(shadowMapSize, 256, std::max(maxTextureSize_, 256));
  hardSampler_ = shadowSampler(GL_NEAREST);
  softSampler_ = shadowSampler(GL_LINEAR);

  programs_->arrow.use();
  glUniform1i(programs_->arrow.uniform("uTexture"), kArrowUnit);
  glUseProgram(0);
  if (GLenum err = glGetError(); err != GL_NO_ERROR)
    eng::Log::error("GL error " + std::to_string(err) + " while setting up the renderer");
  return true;
}

const ShaderProgram* Renderer::litProgram(shaders::LitShadows shadows) {
  const auto i = static_cast<size_t>(shadows);
  auto& slot = programs_->lit[i];
  if (!slot && !litFailed_[i]) {
    slot = ShaderProgram::build("lit", shaders::kInstancedVertex, shaders::litFragment(shadows));
    litFailed_[i] = !slot;  // logged by build(); the caller draws without shadows
    if (slot) {
      slot->use();
      glUniform1i(slot->uniform("uShadowMap"), kShadowUnit);
    }
  }
  return slot ? &*slot : nullptr;
}

void Renderer::setQuality(const RenderQuality& q) {
  const int size = std::clamp(q.shadowMapSize, 256, std::max(maxTextureSize_, 256));
  if (size != shadowSize_) {
    shadowSize_ = size;
    shadowFbo_.reset();
    shadowMap_.reset();
    shadowMapFailed_ = false;
  }
  quality_ = q;
}

bool Renderer::ensureShadowMap() {
  if (shadowFbo_) return true;
  if (shadowMapFailed_) return false;
  shadowMap_ = gl::makeTexture();
  glBindTexture(GL_TEXTURE_2D, shadowMap_.id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);

  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  shadowFbo_ = gl::makeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_.id(), 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (!complete) {
    // Still a usable renderer: it just draws no shadows.
    eng::Log::error("Shadow map framebuffer is incomplete; shadows are off");
    shadowFbo_.reset();
    shadowMap_.reset();
    shadowMapFailed_ = true;
  }
  return complete;
}

RenderStats Renderer::render(const RenderFrame& frame, glm::ivec2 size) {
  RenderStats stats;
  stats.items = static_cast<int>(frame.items.size());
  if (size.x <= 0 || size.y <= 0) {
    stats_ = stats;
    return stats;
  }
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);

  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  CameraDesc camera = frame.camera;
  if (quality_.drawDistance > 0.0f)
    camera.farClip =
        std::min(camera.farClip, std::max(quality_.drawDistance, camera.nearClip + 1.0f));
  const glm::mat4 viewProj = cameraProjection(camera, aspect) * cameraView(camera);
  bool shadows = frame.light.shadows != ShadowMode::None && !shadowMapFailed_;
  ShadowFit fit;
  LightDesc light = frame.light;
  if (quality_.shadowDistance > 0.0f)
    light.shadowDistance = std::min(light.shadowDistance, quality_.shadowDistance);
  if (shadows) fit = fitShadow(camera, aspect, light, shadowSize_);

  batcher_.build(frame, viewProj, shadows ? &fit.viewProj : nullptr, meshes_->radii());
  // With nothing to cast, the lit pass looks the same without a map, and an empty map would
  // still cost its clear.
  shadows = shadows && !batcher_.shadow().empty() && ensureShadowMap();
  const auto& instances = batcher_.instances();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
  if (!instances.empty())
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                 instances.data(), GL_STREAM_DRAW);

  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  if (shadows) {
    drawShadowPass(batcher_, fit.viewProj);
    stats.drawCalls += static_cast<int>(batcher_.shadow().size());
    for (const Batch& b : batcher_.shadow())
      stats.triangles += static_cast<int64_t>(meshes_->triangles(b.mesh)) * b.count;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  }

  glViewport(0, 0, size.x, size.y);
  glm::vec3 clear = frame.fog.enabled ? frame.fog.color : frame.sky.horizon;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Shared uniforms of the instanced materials.
  const FogConstants fog = fogConstants(frame.fog, camera.farClip);
  const glm::vec3 toLight = glm::length(frame.light.direction) > 1e-6f
                                ? -glm::normalize(frame.light.direction)
                                : glm::vec3(0.0f, 1.0f, 0.0f);
  const float shadowEnd = std::min(light.shadowDistance, camera.farClip);
  const bool hardLight = frame.light.shadows == ShadowMode::Hard;
  const SoftShadowFilter filter = quality_.softShadows;
  const bool nearest = hardLight || filter == SoftShadowFilter::Nearest;
  using shaders::LitShadows;
  const LitShadows variant = !shadows                               ? LitShadows::None
                             : nearest                              ? LitShadows::Nearest
                             : filter == SoftShadowFilter::Bilinear ? LitShadows::Bilinear
                                                                    : LitShadows::NineTaps;
  lit_ = litProgram(variant);
  if (!lit_) lit_ = litProgram(LitShadows::None);
  const ShaderProgram* instanced[] = {lit_, &programs_->unlit, &programs_->arrow,
                                      &programs_->water};
  for (const ShaderProgram* p : instanced) {
    p->use();
    setMat4(*p, "uViewProj", viewProj);
    setVec3(*p, "uCameraPos", frame.camera.position);
    setVec3(*p, "uFogColor", frame.fog.color);
    glUniform2f(p->uniform("uFog"), fog.k, fog.norm);
  }
  const ShaderProgram& water = programs_->water;
  water.use();
  setVec3(water, "uToLight", toLight);
  setVec3(water, "uLightColor", frame.light.color);
  setVec3(water, "uAmbient", frame.light.ambient);
  setVec3(water, "uSkyColor", glm::mix(frame.sky.horizon, frame.sky.zenith, 0.35f));

  const ShaderProgram& lit = *lit_;
  lit.use();
  setMat4(lit, "uShadowTexture", fit.texture);
  glUniform1f(lit.uniform("uNormalOffset"), shadows ? fit.texelWorld * 1.5f : 0.0f);
  setVec3(lit, "uToLight", toLight);
  setVec3(lit, "uLightColor", frame.light.color);
  setVec3(lit, "uAmbient", frame.light.ambient);
  glUniform1f(lit.uniform("uShadowStrength"), std::clamp(frame.light.shadowStrength, 0.0f, 1.0f));
  glUniform1f(lit.uniform("uShadowFadeStart"), shadowEnd * 0.8f);
  glUniform1f(lit.uniform("uShadowFadeEnd"), shadowEnd);
  float texel = 1.0f / static_cast<float>(shadowSize_);
  glUniform2f(lit.uniform("uShadowTexel"), texel, texel);

  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.id());
  glBindSampler(kShadowUnit, nearest ? hardSampler_.id() : softSampler_.id());
  glActiveTexture(GL_TEXTURE0 + kArrowUnit);
  glBindTexture(GL_TEXTURE_2D, arrowTexture_.id());
  glActiveTexture(GL_TEXTURE0);

  // Our meshes are wound for a right-handed eye; the world is left-handed, so on screen
  // their front faces turn clockwise.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LESS);
  drawBatches(batcher_.opaque(), stats);

  if (quality_.skyPass) drawSky(frame, viewProj, stats);

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  drawBatches(batcher_.blended(), stats);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glBindSampler(kShadowUnit, 0);
  glUseProgram(0);
  stats.batches = static_cast<int>(batcher_.opaque().size() + batcher_.blended().size() +
                                   batcher_.shadow().size());
  stats_ = stats;
  return stats;
}

void Renderer::drawShadowPass(const Batcher& batches, const glm::mat4& lightViewProj) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_.id());
  glViewport(0, 0, shadowSize_, shadowSize_);
  glClearDepthf(1.0f);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDepthFunc(GL_LESS);
  // Both faces: open planks and planes cast too; the offset pushes depth past the surface.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  programs_->shadow.use();
  setMat4(programs_->shadow, "uLightViewProj", lightViewProj);
  for (const Batch& b : batches.shadow()) {
    meshes_->bind(b.mesh, b.first);
    glDrawArraysInstanced(GL_TRIANGLES, 0, meshes_->vertexCount(b.mesh),
                          static_cast<GLsizei>(b.count));
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

const ShaderProgram& Renderer::forMaterial(MaterialId m) const {
  switch (m) {
    case MaterialId::Unlit:
      return programs_->unlit;
    case MaterialId::Arrow:
      return programs_->arrow;
    case MaterialId::Water:
      return programs_->water;
    default:
      return *lit_;
  }
}

void Renderer::drawBatches(const std::vector<Batch>& batches, RenderStats& stats) {
  const ShaderProgram* current = nullptr;
  for (const Batch& b : batches) {
    const ShaderProgram& p = forMaterial(b.material);
    if (&p != current) {
      p.use();
      current = &p;
    }
    meshes_->bind(b.mesh, b.first);
    glDrawArraysInstanced(GL_TRIANGLES, 0, meshes_->vertexCount(b.mesh),
                          static_cast<GLsizei>(b.count));
    ++stats.drawCalls;
    stats.triangles += static_cast<int64_t>(meshes_->triangles(b.mesh)) * b.count;
  }
}

void Renderer::drawSky(const RenderFrame& frame, const glm::mat4& viewProj, RenderStats& stats) {
  const ShaderProgram& sky = programs_->sky;
  sky.use();
  setMat4(sky, "uInvViewProj", glm::inverse(viewProj));
  setVec3(sky, "uCameraPos", frame.camera.position);
  setVec3(sky, "uHorizon", frame.sky.horizon);
  setVec3(sky, "uZenith", frame.sky.zenith);
  setVec3(sky, "uFogColor", frame.fog.color);
  glUniform1f(sky.uniform("uFogAmount"), frame.fog.enabled ? 1.0f : 0.0f);
  glm::vec3 toLight = glm::length(frame.light.direction) > 1e-6f
                          ? -glm::normalize(frame.light.direction)
                          : glm::vec3(0.0f, 1.0f, 0.0f);
  setVec3(sky, "uToLight", toLight);
  setVec3(sky, "uSunColor", frame.light.color);
  glUniform1f(sky.uniform("uSun"), frame.sky.sun ? 1.0f : 0.0f);
  // Only where nothing was drawn: the sky sits exactly on the far plane.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  ++stats.drawCalls;
  stats.triangles += 1;
}

}  // namespace app
