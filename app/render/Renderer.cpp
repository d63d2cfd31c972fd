/*
 * Draws a frame into whichever framebuffer is bound on entry. The batcher turns the items into
 * shadow, opaque and blended batches that index one shared instance buffer, uploaded once before
 * any drawing. The shadow map is redrawn when its casters or light matrix changed, then come the
 * opaque batches, the sky in the gaps, and the blended batches over both. Programs, the arrow
 * texture and the shadow map are made on first need; warmUp() can build the programs and the arrow
 * texture earlier, one step per call.
 */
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

// Fixed units, written once into each program's sampler uniforms. Unit 0 is left for creating
// textures.
constexpr GLint kArrowUnit = 1;
constexpr GLint kShadowUnit = 2;

void setMat4(const ShaderProgram& p, const char* name, const glm::mat4& m) {
  glUniformMatrix4fv(p.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void setVec3(const ShaderProgram& p, const char* name, const glm::vec3& v) {
  glUniform3fv(p.uniform(name), 1, glm::value_ptr(v));
}

// A sampler bound to a unit overrides the texture's own filter and compare settings, so one shadow
// map can be read hard or soft without touching the texture. Lookups return the result of a depth
// compare, which GL_LINEAR blends between neighbouring texels.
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

// A program compiled when first drawn with, or sooner by warmUp(): compiled ahead of the first
// frame, they would keep the player waiting for a splash that draws with none of them.
class Renderer::LazyProgram {
 public:
  // Keeps the `name` and `vertex` pointers without copying the text, so both must outlive this
  // object; the fragment source is owned.
  LazyProgram(const char* name, const char* vertex, std::string fragment)
      : name_(name), vertex_(vertex), fragment_(std::move(fragment)) {}

  // Null when it does not build (the error is logged once, and its batches are not drawn).
  const ShaderProgram* get() {
    if (!tried_) {
      // Set before the build, so a program that fails is not compiled again on each frame.
      tried_ = true;
      program_ = ShaderProgram::build(name_, vertex_, fragment_.c_str());
      if (program_) {
        GLint previous = 0;
        // The first get() may come in the middle of other drawing, so the program in use is put
        // back after the sampler units are set.
        glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
        program_->use();
        glUniform1i(program_->uniform("uShadowMap"), kShadowUnit);
        glUniform1i(program_->uniform("uTexture"), kArrowUnit);
        glUseProgram(static_cast<GLuint>(previous));
      }
    }
    // Points into this object, so it holds only while the LazyProgram stays where it is.
    return program_ ? &*program_ : nullptr;
  }
  bool tried() const { return tried_; }

 private:
  const char* name_;
  const char* vertex_;
  std::string fragment_;
  std::optional<ShaderProgram> program_;
  bool tried_ = false;
};

// `lit` is indexed by the numeric value of LitShadows, so its entries must keep that enum's order.
// `all` points at members of this same object, so a Programs must not be copied or moved; the
// renderer holds it on the heap.
struct Renderer::Programs {
  // One lit program per shadow filter: a software rasteriser runs every side of a branch, so
  // one program choosing its filter by a uniform made every lit pixel pay for all of them.
  std::array<LazyProgram, kLitVariants> lit{
      litVariant(shaders::LitShadows::None), litVariant(shaders::LitShadows::Nearest),
      litVariant(shaders::LitShadows::Bilinear), litVariant(shaders::LitShadows::NineTaps)};
  LazyProgram unlit{"unlit", shaders::kInstancedVertex, shaders::kUnlitFragment};
  LazyProgram arrow{"arrow", shaders::kInstancedVertex, shaders::kArrowFragment};
  LazyProgram water{"water", shaders::kInstancedVertex, shaders::kWaterFragment};
  LazyProgram shadow{"shadow", shaders::kShadowVertex, shaders::kShadowFragment};
  LazyProgram sky{"sky", shaders::kSkyVertex, shaders::kSkyFragment};
  // In the order warmUp() builds them: the most drawn first (the quality's own lit variant
  // comes after these).
  LazyProgram* const all[6] = {&sky, &lit[0], &unlit, &shadow, &water, &arrow};

  static LazyProgram litVariant(shaders::LitShadows shadows) {
    return {"lit", shaders::kInstancedVertex, shaders::litFragment(shadows)};
  }

  // The shadow filter matters to the lit material alone; a value without a case of its own also
  // gets the lit program.
  LazyProgram& forMaterial(MaterialId m, shaders::LitShadows litShadows) {
    switch (m) {
      case MaterialId::Unlit:
        return unlit;
      case MaterialId::Arrow:
        return arrow;
      case MaterialId::Water:
        return water;
      default:
        return lit[static_cast<size_t>(litShadows)];
    }
  }
};

namespace {

// The tests run by priority: no shadows beats everything, then nearest beats the quality's filter.
// A hard light under NineTaps therefore gives Nearest.
shaders::LitShadows litShadowsFor(bool shadows, bool nearest, SoftShadowFilter filter) {
  using shaders::LitShadows;
  return !shadows                               ? LitShadows::None
         : nearest                              ? LitShadows::Nearest
         : filter == SoftShadowFilter::Bilinear ? LitShadows::Bilinear
                                                : LitShadows::NineTaps;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create(int shadowMapSize) {
  std::unique_ptr<Renderer> r(new Renderer());
  if (!r->init(shadowMapSize)) return nullptr;
  return r;
}

// Defined here because destroying `programs_` needs the complete Programs type.
Renderer::~Renderer() = default;

bool Renderer::init(int shadowMapSize) {
  programs_ = std::make_unique<Programs>();
  // One program now, the one every 3D view draws: a driver that cannot build it cannot draw
  // the game, and the renderer fails here rather than on a later frame.
  if (!programs_->sky.get()) return false;

  instanceBuffer_ = gl::makeBuffer();
  meshes_.emplace(instanceBuffer_.id());
  emptyVao_ = gl::makeVertexArray();

  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  quality_.shadowMapSize = shadowMapSize;
  // The inner max keeps the upper bound from falling below 256, since std::clamp requires ordered
  // bounds. A request for 8192 with a limit of 4096 gives 4096.
  shadowSize_ = std::clamp(shadowMapSize, 256, std::max(maxTextureSize_, 256));
  hardSampler_ = shadowSampler(GL_NEAREST);
  softSampler_ = shadowSampler(GL_LINEAR);

  // Logged but not fatal: creation still succeeds.
  if (GLenum err = glGetError(); err != GL_NO_ERROR)
    eng::Log::error("GL error " + std::to_string(err) + " while setting up the renderer");
  return true;
}

// Does at most one build per call and returns true if it did one, so a caller can spread the work
// over frames and stop at false. A failed program counts as tried, so it cannot hold the sequence
// up.
bool Renderer::warmUp() {
  for (LazyProgram* p : programs_->all)
    if (!p->tried()) {
      p->get();
      return true;
    }
  if (!arrowTexture_) {
    ensureArrowTexture();
    return true;
  }
  // Without shadows the lit variant in use is lit[0], which the loop above has already built.
  if (!quality_.shadows) return false;
  // The lit variant a shadowed frame at this quality reads with (a hard light reads nearest).
  const bool nearest = quality_.softShadows == SoftShadowFilter::Nearest;
  LazyProgram& litNow =
      programs_->lit[static_cast<size_t>(litShadowsFor(true, nearest, quality_.softShadows))];
  if (!litNow.tried()) {
    litNow.get();
    return true;
  }
  return false;
}

// Leaves unit 0 active with no 2D texture bound to it. The trilinear filter needs the complete
// chain of levels that uploadWithMipmaps() sends, and repeat wrapping lets scrolled coordinates
// run past 1.
void Renderer::ensureArrowTexture() {
  if (arrowTexture_) return;
  arrowTexture_ = gl::makeTexture();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, arrowTexture_.id());
  uploadWithMipmaps(makeArrowTexture(128));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void Renderer::setQuality(const RenderQuality& q) {
  // Clamped before the comparison, so two requests above the driver's limit count as the same size
  // and keep the map.
  const int size = std::clamp(q.shadowMapSize, 256, std::max(maxTextureSize_, 256));
  // A quality without shadows gives the map's memory back; it is made again when needed.
  if (size != shadowSize_ || !q.shadows) {
    shadowSize_ = size;
    shadowFbo_.reset();
    shadowMap_.reset();
    // A changed size may work where the last one failed, so the next shadowed frame tries again.
    shadowMapFailed_ = false;
    shadowDrawnFrom_.clear();
  }
  quality_ = q;
}

// Makes the map on first need. A failure is remembered until setQuality() clears it, so the error
// is not repeated each frame.
bool Renderer::ensureShadowMap() {
  if (shadowFbo_) return true;
  if (shadowMapFailed_) return false;
  // A new texture holds no depths yet; forgetting the old key forces the first shadow pass.
  shadowDrawnFrom_.clear();
  shadowMap_ = gl::makeTexture();
  glBindTexture(GL_TEXTURE_2D, shadowMap_.id());
  // This storage is immutable, so another size takes a new texture, which is why setQuality()
  // drops the old one.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);

  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  shadowFbo_ = gl::makeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_.id(), 0);
  // The framebuffer has depth alone, so colour output and reads are switched off.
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

// Leaves depth writes on, blending and culling off, and no program or vertex array bound. A size
// with a zero or negative side draws nothing and reports just the item count.
RenderStats Renderer::render(const RenderFrame& frame, glm::ivec2 size) {
  RenderStats stats;
  stats.items = static_cast<int>(frame.items.size());
  if (size.x <= 0 || size.y <= 0) {
    stats_ = stats;
    return stats;
  }
  // Remembered because the shadow pass binds its own framebuffer.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);

  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  CameraDesc camera = frame.camera;
  // The far plane stays at least 1 beyond the near one when the quality sets it: a draw distance
  // of 0.2 with near at 0.3 gives 1.3, unless the camera's own far plane is closer.
  if (quality_.drawDistance > 0.0f)
    camera.farClip =
        std::min(camera.farClip, std::max(quality_.drawDistance, camera.nearClip + 1.0f));
  const glm::mat4 viewProj = cameraProjection(camera, aspect) * cameraView(camera);
  bool shadows = quality_.shadows && frame.light.shadows != ShadowMode::None && !shadowMapFailed_;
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
  // One upload serves all passes, each batch finding its range by `first`. Respecifying the whole
  // buffer lets the driver hand out new storage instead of waiting for draws that still read the
  // old.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
  if (!instances.empty())
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                 instances.data(), GL_STREAM_DRAW);

  // Clears obey the scissor box and the depth and colour masks, so state left by earlier drawing
  // has to be reset before the first clear.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  // shadowMapHolds() records the new contents when it returns false, so the pass must follow at
  // once. When the map still holds, neither its draw calls nor its triangles are counted.
  if (shadows && !shadowMapHolds(batcher_, fit.viewProj)) {
    drawShadowPass(batcher_, fit.viewProj);
    stats.drawCalls += static_cast<int>(batcher_.shadow().size());
    for (const Batch& b : batcher_.shadow())
      stats.triangles += static_cast<int64_t>(meshes_->triangles(b.mesh)) * b.count;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  }

  // Set after the shadow pass, which uses a viewport of the map's size.
  glViewport(0, 0, size.x, size.y);
  glClearDepthf(1.0f);
  if (quality_.skyPass) {
    // The sky is drawn wherever nothing else is, so no pixel keeps the old colour: it need
    // not be cleared, and a tiled GPU need not load it either.
    const GLenum color = target == 0 ? GL_COLOR : GL_COLOR_ATTACHMENT0;
    // The default framebuffer calls its colour buffer GL_COLOR; any other is named by attachment
    // point.
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &color);
    glClear(GL_DEPTH_BUFFER_BIT);
  } else {
    glm::vec3 clear = frame.fog.enabled ? frame.fog.color : frame.sky.horizon;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  // Shared uniforms of the instanced materials.
  const FogConstants fog = fogConstants(frame.fog, camera.farClip);
  // Normalizing a zero vector would give NaN, so a light without a direction shines from straight
  // above.
  const glm::vec3 toLight = glm::length(frame.light.direction) > 1e-6f
                                ? -glm::normalize(frame.light.direction)
                                : glm::vec3(0.0f, 1.0f, 0.0f);
  const float shadowEnd = std::min(light.shadowDistance, camera.farClip);
  const SoftShadowFilter filter = quality_.softShadows;
  const bool hardLight = frame.light.shadows == ShadowMode::Hard;
  // Chooses both the lit variant here and the sampler bound further down; the two must agree.
  const bool nearest = hardLight || filter == SoftShadowFilter::Nearest;
  // Kept in a member because drawBatches() looks the programs up with it again. It must be settled
  // before the uniforms are set, or they would go to a different variant.
  litShadows_ = litShadowsFor(shadows, nearest, filter);
  // A shadowed variant that does not build leaves those frames lit without shadows.
  if (!programs_->lit[static_cast<size_t>(litShadows_)].get())
    litShadows_ = shaders::LitShadows::None;
  // Only the materials this frame draws: the others may not be compiled yet.
  std::array<const ShaderProgram*, kMaterialCount> drawn{};
  // Each material is noted once however many batches use it; one whose program failed stays null
  // and is skipped below.
  for (const auto* batches : {&batcher_.opaque(), &batcher_.blended()})
    for (const Batch& b : *batches) {
      const auto m = static_cast<size_t>(b.material);
      if (m < drawn.size() && !drawn[m])
        drawn[m] = programs_->forMaterial(b.material, litShadows_).get();
    }
  // Uniform values belong to a program, so each one drawn needs its own copy of the shared ones.
  for (const ShaderProgram* p : drawn) {
    if (!p) continue;
    p->use();
    setMat4(*p, "uViewProj", viewProj);
    setVec3(*p, "uCameraPos", frame.camera.position);
    setVec3(*p, "uFogColor", frame.fog.color);
    glUniform2f(p->uniform("uFog"), fog.k, fog.norm);
  }
  if (const ShaderProgram* water = drawn[static_cast<size_t>(MaterialId::Water)]) {
    water->use();
    setVec3(*water, "uToLight", toLight);
    setVec3(*water, "uLightColor", frame.light.color);
    setVec3(*water, "uAmbient", frame.light.ambient);
    // Stands for the mirrored sky, 35% of the way to the zenith: the default reds 0.78 and 0.3
    // give 0.612.
    setVec3(*water, "uSkyColor", glm::mix(frame.sky.horizon, frame.sky.zenith, 0.35f));
  }

  const ShaderProgram* litProgram = drawn[static_cast<size_t>(MaterialId::Lit)];
  if (litProgram) {
    const ShaderProgram& lit = *litProgram;
    lit.use();
    setMat4(lit, "uShadowTexture", fit.texture);
    // One and a half shadow texels in world units, so it follows the map's size and reach; zero
    // when no map is read.
    glUniform1f(lit.uniform("uNormalOffset"), shadows ? fit.texelWorld * 1.5f : 0.0f);
    setVec3(lit, "uToLight", toLight);
    setVec3(lit, "uLightColor", frame.light.color);
    setVec3(lit, "uAmbient", frame.light.ambient);
    glUniform1f(lit.uniform("uShadowStrength"), std::clamp(frame.light.shadowStrength, 0.0f, 1.0f));
    // Shadows fade over the last fifth of their reach: a distance of 70 within the far plane fades
    // from 56 to 70.
    glUniform1f(lit.uniform("uShadowFadeStart"), shadowEnd * 0.8f);
    glUniform1f(lit.uniform("uShadowFadeEnd"), shadowEnd);
    float texel = 1.0f / static_cast<float>(shadowSize_);
    glUniform2f(lit.uniform("uShadowTexel"), texel, texel);
  }

  // Comes before the bindings below, because creating the texture switches the active unit.
  if (drawn[static_cast<size_t>(MaterialId::Arrow)]) ensureArrowTexture();
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.id());
  glBindSampler(kShadowUnit, nearest ? hardSampler_.id() : softSampler_.id());
  glActiveTexture(GL_TEXTURE0 + kArrowUnit);
  glBindTexture(GL_TEXTURE_2D, arrowTexture_.id());
  // Back to unit 0, so a later texture bind does not replace the map or the arrow by accident.
  glActiveTexture(GL_TEXTURE0);

  // Our meshes are wound for a right-handed eye; the world is left-handed, so on screen
  // their front faces turn clockwise.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LESS);
  // Opaque first: the depth they write confines the sky to the gaps and hides blended surfaces
  // behind them.
  drawBatches(batcher_.opaque(), stats);

  // Before the blended batches, which need the sky's colour already there to blend with.
  if (quality_.skyPass) drawSky(frame, viewProj, stats);

  glEnable(GL_BLEND);
  // Alpha uses a factor of one so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 x
  // 0.5 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still depth tested but do not hide one another, and with culling off both
  // their sides show.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  drawBatches(batcher_.blended(), stats);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  // Left bound, the sampler would force its compare mode on whatever texture uses this unit next.
  glBindSampler(kShadowUnit, 0);
  glUseProgram(0);
  stats.batches = static_cast<int>(batcher_.opaque().size() + batcher_.blended().size() +
                                   batcher_.shadow().size());
  stats_ = stats;
  return stats;
}

// Builds a key from the light matrix and each shadow batch's mesh, count and model matrices, and
// compares it with the key of the last pass. Colours are left out, so a recoloured caster does not
// cause a redraw. The key has at least 16 values, so a cleared one never matches.
bool Renderer::shadowMapHolds(const Batcher& batches, const glm::mat4& lightViewProj) {
  // Exact compares: a caster that moved by any amount, or a NaN, draws the map again.
  shadowNow_.assign(glm::value_ptr(lightViewProj), glm::value_ptr(lightViewProj) + 16);
  const auto& instances = batches.instances();
  for (const Batch& b : batches.shadow()) {
    shadowNow_.push_back(static_cast<float>(b.mesh));
    shadowNow_.push_back(static_cast<float>(b.count));
    for (uint32_t i = b.first; i < b.first + b.count; ++i) {
      const float* m = glm::value_ptr(instances[i].model);
      shadowNow_.insert(shadowNow_.end(), m, m + 16);
    }
  }
  if (shadowNow_ == shadowDrawnFrom_) return true;
  // Swapping instead of copying keeps both vectors' memory for the next frame.
  std::swap(shadowNow_, shadowDrawnFrom_);
  return false;
}

// Leaves the shadow framebuffer and its viewport set; render() puts its own back.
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
  const ShaderProgram* shadow = programs_->shadow.get();
  if (!shadow) return;
  shadow->use();
  setMat4(*shadow, "uLightViewProj", lightViewProj);
  for (const Batch& b : batches.shadow()) {
    meshes_->bind(b.mesh, b.first);
    glDrawArraysInstanced(GL_TRIANGLES, 0, meshes_->vertexCount(b.mesh),
                          static_cast<GLsizei>(b.count));
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Blending, culling and depth state are the caller's. Batches whose program did not build are
// skipped and not counted.
void Renderer::drawBatches(const std::vector<Batch>& batches, RenderStats& stats) {
  const ShaderProgram* current = nullptr;
  for (const Batch& b : batches) {
    const ShaderProgram* p = programs_->forMaterial(b.material, litShadows_).get();
    if (!p) continue;
    // Neighbouring batches with the same program share one switch, so the batch order decides how
    // many there are.
    if (p != current) {
      p->use();
      current = p;
    }
    // GLES 3.0 draws have no base instance, so the attributes are pointed at the batch's first
    // instance instead.
    meshes_->bind(b.mesh, b.first);
    glDrawArraysInstanced(GL_TRIANGLES, 0, meshes_->vertexCount(b.mesh),
                          static_cast<GLsizei>(b.count));
    ++stats.drawCalls;
    stats.triangles += static_cast<int64_t>(meshes_->triangles(b.mesh)) * b.count;
  }
}

// Draws one triangle and switches culling off without restoring it, which suits the blended
// batches that follow.
void Renderer::drawSky(const RenderFrame& frame, const glm::mat4& viewProj, RenderStats& stats) {
  const ShaderProgram* skyProgram = programs_->sky.get();
  if (!skyProgram) return;
  const ShaderProgram& sky = *skyProgram;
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
  // No vertex attributes are read: the vertex shader has just the index of each of the three
  // vertices to work from.
  glBindVertexArray(emptyVao_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Later batches rely on the strict depth test, so the sky's own settings are undone here.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  ++stats.drawCalls;
  stats.triangles += 1;
}

}  // namespace app
