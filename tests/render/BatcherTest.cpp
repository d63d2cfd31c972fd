/*
 * Checks how a frame's items are sorted into opaque, blended and shadow batches, and which are
 * dropped. Each test fills a Scene, calls build() once and inspects the lists. A batch is a range,
 * first and count, into the shared instances() array, so draw order within a batch is read from
 * the model matrices there.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/render/Batcher.h"
#include "app/render/ViewMath.h"

namespace {

using app::MaterialId;
using app::MeshId;

// One radius for all meshes, so differences in visibility come from the items' model matrices
// alone.
std::array<float, app::kMeshCount> unitRadii() {
  std::array<float, app::kMeshCount> r;
  r.fill(1.0f);
  return r;
}

app::RenderItem item(MeshId mesh, MaterialId mat, glm::vec3 pos, float alpha = 1.0f) {
  app::RenderItem it;
  it.mesh = mesh;
  it.material = mat;
  it.model = glm::translate(glm::mat4(1.0f), pos);
  it.color = {1, 1, 1, alpha};
  return it;
}

// The matrix is computed once from the camera, so the camera must be set up before that and left
// unchanged afterwards.
struct Scene {
  app::RenderFrame frame;
  glm::mat4 viewProj;
  Scene() {
    frame.camera.position = {0, 0, 0};
    frame.camera.farClip = 500;
    viewProj = app::cameraProjection(frame.camera, 16.0f / 9) * app::cameraView(frame.camera);
  }
};

TEST(Batcher, ABusyFarmNeedsOneBatchPerMaterialAndMesh) {
  Scene s;
  const MeshId meshes[] = {MeshId::Cube, MeshId::Sphere, MeshId::Cylinder, MeshId::Cone,
                           MeshId::Wedge};
  // Since 5 and 2 share no factor, ten consecutive items cover all ten pairs of mesh and material.
  // Positions span x from -20 to 19 and z from 30 to 79, all in view.
  for (int i = 0; i < 2000; ++i)
    s.frame.items.push_back(item(meshes[i % 5], i % 2 ? MaterialId::Unlit : MaterialId::Lit,
                                 {(i % 40) - 20.0f, 0, 30.0f + i / 40}));
  glm::mat4 light = s.viewProj;  // any volume that holds them all
  app::Batcher b;
  b.build(s.frame, s.viewProj, &light, unitRadii());
  EXPECT_EQ(b.opaque().size(), 10u);
  EXPECT_EQ(b.shadow().size(), 5u);  // only lit items cast
  EXPECT_TRUE(b.blended().empty());
  EXPECT_EQ(b.culled(), 0);
  uint32_t drawn = 0;
  for (const auto& batch : b.opaque()) drawn += batch.count;
  EXPECT_EQ(drawn, 2000u);
  // The 2000 visible items plus a second entry for each of the 1000 lit ones in the shadow
  // batches.
  EXPECT_EQ(b.instances().size(), 3000u);
}

TEST(Batcher, BlendedItemsDrawFarToNearAfterTheOpaqueOnes) {
  Scene s;
  s.frame.items = {item(MeshId::ArrowPlane, MaterialId::Arrow, {0, 0, 10}),
                   item(MeshId::ArrowPlane, MaterialId::Arrow, {0, 0, 40}),
                   item(MeshId::Cube, MaterialId::Lit, {0, 0, 20}, 0.5f),
                   item(MeshId::ArrowPlane, MaterialId::Arrow, {0, 0, 25}),
                   item(MeshId::Cube, MaterialId::Lit, {0, 0, 30})};
  app::Batcher b;
  b.build(s.frame, s.viewProj, nullptr, unitRadii());
  ASSERT_EQ(b.opaque().size(), 1u);
  // Arrows are blended even at alpha 1, whereas a lit cube is blended only because its alpha is
  // 0.5. The cube at 20 lies between arrows at 25 and 10 but is drawn after both: sorting is by
  // batch, then within the batch.
  ASSERT_EQ(b.blended().size(), 2u);
  // The arrows (farthest at 40) come first, then the half-transparent cube at 20.
  const auto& arrows = b.blended()[0];
  EXPECT_EQ(arrows.material, MaterialId::Arrow);
  ASSERT_EQ(arrows.count, 3u);
  // Starts beyond any depth in the scene so that the first comparison passes; the arrows then
  // follow at 40, 25 and 10.
  float prev = 1e9f;
  for (uint32_t i = 0; i < arrows.count; ++i) {
    float z = b.instances()[arrows.first + i].model[3].z;
    EXPECT_LT(z, prev);
    prev = z;
  }
  EXPECT_EQ(b.blended()[1].mesh, MeshId::Cube);
  EXPECT_TRUE(b.shadow().empty());  // no light volume given: no shadow pass
}

TEST(Batcher, OpaqueItemsDrawNearToFarWithTheGroundLast) {
  Scene s;
  app::RenderItem ground = item(MeshId::Cube, MaterialId::Lit, {0, -1, 5});
  // The scale is applied before the translation, so the ground keeps its z of 5, which identifies
  // it in the expected order below.
  ground.model = glm::scale(ground.model, glm::vec3(200, 1, 200));
  s.frame.items = {item(MeshId::Cube, MaterialId::Lit, {0, 0, 30}), ground,
                   item(MeshId::Cube, MaterialId::Lit, {0, 0, 10}),
                   item(MeshId::Sphere, MaterialId::Lit, {0, 0, 5}),
                   item(MeshId::Cube, MaterialId::Lit, {0, 0, 20})};
  app::Batcher b;
  b.build(s.frame, s.viewProj, nullptr, unitRadii());
  ASSERT_EQ(b.opaque().size(), 2u);
  EXPECT_EQ(b.opaque()[0].mesh, MeshId::Sphere);  // the batch with the nearest item first
  const auto& cubes = b.opaque()[1];
  ASSERT_EQ(cubes.count, 4u);
  const float order[] = {10, 20, 30, 5};  // the wide ground, though its middle is near, last
  for (uint32_t i = 0; i < cubes.count; ++i)
    EXPECT_EQ(b.instances()[cubes.first + i].model[3].z, order[i]);
}

// Only the first item survives. The others are behind the camera, past the far plane at 500, or
// carry a mesh or material id outside the known ones; all four count as culled.
TEST(Batcher, DropsItemsOutOfViewAndBadIds) {
  Scene s;
  s.frame.items = {item(MeshId::Cube, MaterialId::Lit, {0, 0, 10}),
                   item(MeshId::Cube, MaterialId::Lit, {0, 0, -10}),
                   item(MeshId::Cube, MaterialId::Lit, {0, 0, 900}),
                   item(static_cast<MeshId>(200), MaterialId::Lit, {0, 0, 10}),
                   item(MeshId::Cube, static_cast<MaterialId>(77), {0, 0, 10})};
  app::Batcher b;
  b.build(s.frame, s.viewProj, nullptr, unitRadii());
  ASSERT_EQ(b.opaque().size(), 1u);
  EXPECT_EQ(b.opaque()[0].count, 1u);
  EXPECT_EQ(b.culled(), 4);
}

}  // namespace
