#pragma once
// Groups a frame's items into instanced batches: one draw per (material, mesh) for the
// opaque pass (front to back, so hidden fragments are not shaded), per (material, mesh) for
// the blended pass (back to front), and per mesh for the shadow pass. Items outside the
// camera's (or the light's) view are dropped here.
// Plain data in and out, so batching is tested without a GL context.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "app/render/RenderFrame.h"

namespace app {

// Per-instance vertex data, exactly as the shaders read it.
struct InstanceData {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 texture;  // xy scale, zw offset
};
static_assert(sizeof(InstanceData) == 96);

struct Batch {
  MaterialId material = MaterialId::Lit;
  MeshId mesh = MeshId::Cube;
  uint32_t first = 0;  // into Batcher::instances()
  uint32_t count = 0;
};

class Batcher {
 public:
  // meshRadius: bounding-sphere radius of each mesh around its origin. shadowViewProj may
  // be null when no shadow pass is drawn.
  void build(const RenderFrame& frame, const glm::mat4& viewProj, const glm::mat4* shadowViewProj,
             const std::array<float, kMeshCount>& meshRadius);

  const std::vector<InstanceData>& instances() const { return instances_; }
  const std::vector<Batch>& opaque() const { return opaque_; }
  const std::vector<Batch>& blended() const { return blended_; }
  const std::vector<Batch>& shadow() const { return shadow_; }
  int culled() const { return culled_; }

  static bool isBlended(const RenderItem& item);

 private:
  std::vector<InstanceData> instances_;
  std::vector<Batch> opaque_, blended_, shadow_;
  std::array<std::vector<uint32_t>, kMaterialCount * kMeshCount> opaqueBuckets_, blendedBuckets_;
  std::array<std::vector<uint32_t>, kMeshCount> shadowBuckets_;
  std::vector<float> depth_;  // the sort key of each item in view
  std::vector<std::pair<float, size_t>> order_;
  int culled_ = 0;
};

}  // namespace app
