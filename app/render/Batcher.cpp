/*
 * Sorts a frame's items into buckets of item indices, orders the camera's buckets by a depth key,
 * then writes the instances bucket after bucket into one array that the opaque, blended and shadow
 * batches address by first and count. An item seen by the camera and by the light is written
 * twice, once for each pass. The working vectors are members that every build clears and fills
 * again, so results read through the accessors hold only until the next build.
 */
#include "app/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/geometric.hpp>

#include "app/render/ViewMath.h"

namespace app {
namespace {

// Numbers each (material, mesh) pair without gaps. The result indexes the bucket arrays unchecked,
// so the item must have passed valid() first.
size_t slot(const RenderItem& item) {
  return static_cast<size_t>(item.material) * kMeshCount + static_cast<size_t>(item.mesh);
}

bool valid(const RenderItem& item) {
  return static_cast<size_t>(item.mesh) < kMeshCount &&
         static_cast<size_t>(item.material) < kMaterialCount;
}

InstanceData instanceOf(const RenderItem& item) {
  return {item.model, item.color,
          glm::vec4(item.textureScale.x, item.textureScale.y, item.textureOffset.x,
                    item.textureOffset.y)};
}

// The longest basis column: a model matrix scaled by (1, 3, 2) gives 3, so the mesh's bounding
// sphere grows enough to hold its most stretched axis.
float maxScale(const glm::mat4& m) {
  return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])),
                             glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                             glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace

bool Batcher::isBlended(const RenderItem& item) {
  return item.material == MaterialId::Arrow || item.color.a < 0.999f;
}

void Batcher::build(const RenderFrame& frame, const glm::mat4& viewProj,
                    const glm::mat4* shadowViewProj,
                    const std::array<float, kMeshCount>& meshRadius) {
  instances_.clear();
  opaque_.clear();
  blended_.clear();
  shadow_.clear();
  culled_ = 0;
  for (auto& b : opaqueBuckets_) b.clear();
  for (auto& b : blendedBuckets_) b.clear();
  for (auto& b : shadowBuckets_) b.clear();
  // Resized but not reset: entries of culled items may hold old keys, which is harmless because
  // only indices put into a camera bucket in this build are looked up.
  depth_.resize(frame.items.size());

  const Frustum view = Frustum::fromViewProjection(viewProj);
  Frustum light;
  if (shadowViewProj) light = Frustum::fromViewProjection(*shadowViewProj);
  glm::vec3 eye = frame.camera.position;

  for (uint32_t i = 0; i < frame.items.size(); ++i) {
    const RenderItem& item = frame.items[i];
    if (!valid(item)) {
      ++culled_;
      continue;
    }
    glm::vec3 centre(item.model[3]);
    float radius = meshRadius[static_cast<size_t>(item.mesh)] * maxScale(item.model);
    bool blended = isBlended(item);
    // Tested before the camera's view, since an item off screen can still throw its shadow into
    // the picture.
    if (shadowViewProj && item.castShadows && item.material == MaterialId::Lit && !blended &&
        light.intersectsSphere(centre, radius))
      shadowBuckets_[static_cast<size_t>(item.mesh)].push_back(i);
    if (!view.intersectsSphere(centre, radius)) {
      ++culled_;
      continue;
    }
    if (blended) {
      // The squared distance is enough here, as blended keys are compared only with each other.
      depth_[i] = glm::dot(centre - eye, centre - eye);
      blendedBuckets_[slot(item)].push_back(i);
    } else {
      // Near to far by the sphere's far side: a fragment hidden by what was drawn before it
      // is never shaded, and large things (the ground, long walls) mostly lie behind the
      // rest, so they go last.
      depth_[i] = glm::length(centre - eye) + radius;
      opaqueBuckets_[slot(item)].push_back(i);
    }
  }

  auto emit = [&](std::vector<Batch>& out, const std::vector<uint32_t>& bucket) {
    if (bucket.empty()) return;
    const RenderItem& head = frame.items[bucket.front()];
    // The start is taken before the bucket's instances are appended; read afterwards, it would
    // point past them.
    Batch b{head.material, head.mesh, static_cast<uint32_t>(instances_.size()),
            static_cast<uint32_t>(bucket.size())};
    for (uint32_t i : bucket) instances_.push_back(instanceOf(frame.items[i]));
    out.push_back(b);
  };

  // Opaque batches and the instances inside each go near to far; blended ones far to near,
  // so that overlapping arrows of one strip blend in the right order.
  auto sorted = [&](auto& buckets, std::vector<Batch>& out, auto before) {
    order_.clear();
    for (size_t s = 0; s < buckets.size(); ++s) {
      auto& bucket = buckets[s];
      if (bucket.empty()) continue;
      std::stable_sort(bucket.begin(), bucket.end(),
                       [&](uint32_t a, uint32_t b) { return before(depth_[a], depth_[b]); });
      // A batch is placed by its leading item, the nearest for opaque and the farthest for
      // blended. Opaque buckets with keys {4, 9} and {2, 30} are drawn second bucket first.
      order_.emplace_back(depth_[bucket.front()], s);
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    for (const auto& [d, s] : order_) emit(out, buckets[s]);
  };
  sorted(opaqueBuckets_, opaque_, std::less<float>());
  sorted(blendedBuckets_, blended_, std::greater<float>());

  // Shadow batches stay in mesh order, and their items in frame order, without a depth sort.
  for (const auto& bucket : shadowBuckets_) {
    if (bucket.empty()) continue;
    Batch b{MaterialId::Lit, frame.items[bucket.front()].mesh,
            static_cast<uint32_t>(instances_.size()), static_cast<uint32_t>(bucket.size())};
    for (uint32_t i : bucket) instances_.push_back(instanceOf(frame.items[i]));
    shadow_.push_back(b);
  }
}

}  // namespace app
